/*
 * Builds the parts of the dynamics strips: tagged group boxes with a caption and a value control,
 * strip name labels, and a transfer plot with its title. BuildFaderBox and BuildUpDownBox both
 * create the group first, then a caption across its top, then lay out their controls from the
 * group's size. The fader box stacks a centred fader over a value box near the bottom, and the
 * up-down box centres a value box and its up-down as one row below the caption. Every part of a
 * box takes the same tag.
 */
#include "pages/ParameterBox.h"

#include "pages/DynamicsGeometry.h"

#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/TransferPlot.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

#include <QLabel>

namespace marlo {

namespace {

// Inside a box: the caption across the top, the value box 72 wide (room for
// "+20.0dB" and "3000ms" with the frame), a fader 24 wide.
constexpr int CaptionTop = 3, CaptionHeight = 16, CaptionInset = 4;
constexpr int ValueWidth = 72, ValueHeight = 20;
constexpr int FaderWidth = 24;
constexpr int FaderTop = CaptionTop + CaptionHeight + 3;
constexpr int ValueBottomMargin = 6;
constexpr int UpDownWidth = 18, UpDownHeight = 24, UpDownGap = 4;

// Reads the group's current width, so the group's geometry has to be set first, as buildGroup
// does.
QLabel *buildCaption(GroupBox *box, const QString &name, int tag)
{
    auto *label = new QLabel(box);
    label->setObjectName(name);
    SetTag(label, tag);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(CaptionInset, CaptionTop, box->width() - 2 * CaptionInset, CaptionHeight);
    return label;
}

GroupBox *buildGroup(QWidget *strip, const QString &name, int tag, const QRect &geometry)
{
    auto *group = new GroupBox(strip, name);
    SetTag(group, tag);
    group->setGeometry(geometry);
    return group;
}

} // namespace

FaderBoxParts BuildFaderBox(QWidget *strip, const QString &field, const QString &suffix, int tag, const QRect &box,
                            int min, int max)
{
    FaderBoxParts parts;
    parts.rzg = buildGroup(strip, QStringLiteral("rzg") + field + suffix, tag, box);
    parts.lb = buildCaption(parts.rzg, QStringLiteral("lb") + field + suffix, tag);

    // The value box ends 6 px above the box bottom, and the fader fills from FaderTop (22) to 4 px
    // above it: a box 150 high gives valueTop = 150 - 6 - 20 = 124 and a fader 124 - 4 - 22 = 98
    // high.
    const int valueTop = box.height() - ValueBottomMargin - ValueHeight;
    parts.is = new Fader(parts.rzg, QStringLiteral("is") + field + suffix, min, max, tag, DynamicsFaderPageSize);
    parts.is->setGeometry((box.width() - FaderWidth) / 2, FaderTop, FaderWidth, valueTop - 4 - FaderTop);

    parts.cvd = new ValueBox(parts.rzg, QStringLiteral("cvd") + field + suffix, tag);
    parts.cvd->setGeometry((box.width() - ValueWidth) / 2, valueTop, ValueWidth, ValueHeight);
    return parts;
}

UpDownBoxParts BuildUpDownBox(QWidget *strip, const QString &field, const QString &suffix, int tag,
                              const QRect &box, int min, int max)
{
    UpDownBoxParts parts;
    parts.rzg = buildGroup(strip, QStringLiteral("rzg") + field + suffix, tag, box);
    parts.lb = buildCaption(parts.rzg, QStringLiteral("lb") + field + suffix, tag);

    // The value box and its up-down as one centred row under the caption.
    const int rowWidth = ValueWidth + UpDownGap + UpDownWidth;
    const int rowLeft = (box.width() - rowWidth) / 2;
    // The row is centred vertically in the space under the caption: a box 100 high gives 19 + (100
    // - 19 - 24) / 2 = 47. The value box then sits (24 - 20) / 2 = 2 px lower, so its middle lines
    // up with the up-down's.
    const int rowTop = CaptionTop + CaptionHeight + (box.height() - CaptionTop - CaptionHeight - UpDownHeight) / 2;
    parts.cvd = new ValueBox(parts.rzg, QStringLiteral("cvd") + field + suffix, tag);
    parts.cvd->setGeometry(rowLeft, rowTop + (UpDownHeight - ValueHeight) / 2, ValueWidth, ValueHeight);
    parts.ud = new UpDown(parts.rzg, QStringLiteral("ud") + field + suffix, min, max, tag);
    parts.ud->setGeometry(rowLeft + ValueWidth + UpDownGap, rowTop, UpDownWidth, UpDownHeight);
    return parts;
}

// Uses the same inset and top as a box caption, but reads the strip's width, so the strip must
// already have its geometry.
QLabel *BuildStripName(QWidget *strip, const QString &name, const QString &caption, int tag)
{
    auto *label = new QLabel(caption, strip);
    label->setObjectName(name);
    SetTag(label, tag);
    label->setAlignment(Qt::AlignCenter);
    SetHeadingFont(label);
    label->setGeometry(CaptionInset, CaptionTop, strip->width() - 2 * CaptionInset, CaptionHeight);
    return label;
}

void SetHeadingFont(QWidget *heading)
{
    // Only the weight is set, so the rest still follows the window's font.
    QFont bold;
    bold.setBold(true);
    heading->setFont(bold);
}

void ReplacePoints(TransferPlot &plot, int channel, std::initializer_list<QPointF> points)
{
    // Deletes as many points as the channel holds, then adds the new ones in list order; an empty
    // list leaves the channel empty.
    plot.DeletePoints(channel, plot.Count(channel));
    for (const QPointF &point : points)
        plot.AddXY(channel, point.x(), point.y());
}

QString PageTitle(const QString &channelName, const QString &blockText)
{
    // "Out 1" and "RMS Compressor" give "Out 1  RMS Compressor".
    return channelName + QStringLiteral("  ") + blockText;
}

TransferPlotParts BuildTransferPlot(QWidget *upper, const QString &plotName, const QString &titleName, int left,
                                    int width, int titleWidth)
{
    using namespace dynamicsgeometry;
    TransferPlotParts parts;
    parts.plot = new TransferPlot(upper, plotName);
    parts.plot->setGeometry(left, PlotTop, width, PlotHeight);
    parts.title = new QLabel(upper);
    parts.title->setObjectName(titleName);
    parts.title->setAlignment(Qt::AlignCenter);
    SetHeadingFont(parts.title);
    // The title's right edge lines up with the plot's right edge at left + width.
    parts.title->setGeometry(left + width - titleWidth, TitleTop, titleWidth, TitleHeight);
    return parts;
}

} // namespace marlo
