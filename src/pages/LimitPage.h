#pragma once
// The Limit page: the four outputs' limiter strips in the lower group; in the
// upper group the transfer plot of the output the page shows, its title, the
// page meter left of the plot and one meter per output right of it.
#include "pages/MeterPanel.h"
#include "pages/Page.h"

#include <array>

class QLabel;

namespace marlo {

class Fader;
class TransferPlot;
class UpDown;
class ValueBox;

// One output's strip `rzgLimit`+s: its name (a press target), the threshold
// over the strip's full height on the left, attack above release on the
// right, and the knee group, which stays hidden: it only holds the knee the
// parameter image carries, for the curve and for sending it back unchanged.
struct LimitStrip
{
    GroupBox *rzgLimit = nullptr;
    QLabel *lbLimit = nullptr;

    GroupBox *rzgLimitThreshold = nullptr;
    QLabel *lbLimitThreshold = nullptr;
    Fader *isLimitThreshold = nullptr;
    ValueBox *cvdLimitThreshold = nullptr;

    GroupBox *rzgLimitAttack = nullptr;
    QLabel *lbLimitAttack = nullptr;
    Fader *isLimitAttack = nullptr;
    ValueBox *cvdLimitAttack = nullptr;

    GroupBox *rzgLimitRelease = nullptr;
    QLabel *lbLimitRelease = nullptr;
    Fader *isLimitRelease = nullptr;
    ValueBox *cvdLimitRelease = nullptr;

    GroupBox *rzgLimitKnee = nullptr;
    QLabel *lbLimitKnee = nullptr;
    ValueBox *cvdLimitKnee = nullptr;
    UpDown *udLimitKnee = nullptr;
};

class LimitPage : public Page
{
    Q_OBJECT
public:
    static constexpr int OutputCount = 4;
    static constexpr int FirstOutput = 2; // ChannelIndex of Out1
    // The knee controls carry ChannelIndex + 2 in their Tag.
    static constexpr int KneeTagOffset = 2;

    explicit LimitPage(QWidget *parent);

    // The strips by output, 0 Out1 .. 3 Out4; Strip() takes a ChannelIndex.
    std::array<LimitStrip, OutputCount> strips;
    LimitStrip &Strip(int channel) { return strips.at(std::size_t(channel - FirstOutput)); }

    TransferPlot *ipLimit = nullptr;
    QLabel *lbLimitName = nullptr;
    MeterColumn pageMeter;                              // plLevelLimitOut, headed by lbHeadLimitOut
    std::array<MeterColumn, OutputCount> outputMeters; // plLevelLimitOut1 .. plLevelLimitOut4

    QLabel *lbHeadLimitOut() const { return pageMeter.lbHead; }

    // The output the title names, as a ChannelIndex (2 Out1 .. 5 Out4);
    // ApplyLanguage writes the title for it.
    void SetPageChannel(int channel) { m_pageChannel = channel; }
    int PageChannel() const { return m_pageChannel; }

    // "Out 1  Peak Limit".
    static QString Title(int channel, const LanguageLookup &texts);

    // The plot's points before the first redraw.
    void SetStartPoints();

    void ApplyLanguage(const LanguageLookup &texts) override;

private:
    void buildStrip(int channel, const QRect &geometry);

    int m_pageChannel = FirstOutput;
};

} // namespace marlo
