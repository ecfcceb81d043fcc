#pragma once
// The parameter boxes the Gate, Comp and Limit strips are made of: a group box
// with a caption label on top and either a vertical fader over its value box
// or a value box beside its up-down. Every part takes the same Tag and the
// name of its kind's prefix + field + channel suffix ("isCompAttackOut2").
#include <QPointF>
#include <QRect>
#include <QString>

#include <initializer_list>

class QLabel;
class QWidget;

namespace marlo {

class Fader;
class GroupBox;
class TransferPlot;
class UpDown;
class ValueBox;

struct FaderBoxParts
{
    GroupBox *rzg = nullptr;
    QLabel *lb = nullptr;
    Fader *is = nullptr;
    ValueBox *cvd = nullptr;
};

struct UpDownBoxParts
{
    GroupBox *rzg = nullptr;
    QLabel *lb = nullptr;
    ValueBox *cvd = nullptr;
    UpDown *ud = nullptr;
};

// Every fader of the dynamics strips moves ten steps per page.
inline constexpr int DynamicsFaderPageSize = 10;

// `field` is the inner part of the names ("GateHold"), `box` the group's
// geometry inside `strip`.
FaderBoxParts BuildFaderBox(QWidget *strip, const QString &field, const QString &suffix, int tag, const QRect &box,
                            int min, int max);
UpDownBoxParts BuildUpDownBox(QWidget *strip, const QString &field, const QString &suffix, int tag,
                              const QRect &box, int min, int max);

// The strip's name label ("Out1"), which the editors also take as a press
// target, centred over the strip.
QLabel *BuildStripName(QWidget *strip, const QString &name, const QString &caption, int tag);

// Headings (strip names, page titles, bank captions) stand out by weight
// alone: the size and face stay the window's.
void SetHeadingFont(QWidget *heading);

// A transfer plot with its page title over its right end, as the Gate, Comp
// and Limit pages place them: `left` and `width` the plot's, `titleWidth` the
// title's.
struct TransferPlotParts
{
    TransferPlot *plot = nullptr;
    QLabel *title = nullptr;
};
TransferPlotParts BuildTransferPlot(QWidget *upper, const QString &plotName, const QString &titleName, int left,
                                    int width, int titleWidth);

// Replaces every point of one channel of a transfer plot.
void ReplacePoints(TransferPlot &plot, int channel, std::initializer_list<QPointF> points);

// A page title ("Out 1  RMS Compressor"): the channel's name, two blanks, the
// block's text.
QString PageTitle(const QString &channelName, const QString &blockText);

} // namespace marlo
