#pragma once
// The Comp page: the four outputs' compressor strips in the lower group; in
// the upper group the transfer plot of the output the page shows, its title,
// the page meter left of the plot and one meter per output right of it.
#include "pages/MeterPanel.h"
#include "pages/Page.h"

#include <array>

class QLabel;

namespace marlo {

class Fader;
class TransferPlot;
class UpDown;
class ValueBox;

// One output's strip `rzgComp`+s: its name (a press target) and five
// parameter boxes: threshold and attack side by side above; ratio over knee
// under the threshold, release under the attack.
struct CompStrip
{
    GroupBox *rzgComp = nullptr;
    QLabel *lbComp = nullptr;

    GroupBox *rzgCompThreshold = nullptr;
    QLabel *lbCompThreshold = nullptr;
    Fader *isCompThreshold = nullptr;
    ValueBox *cvdCompThreshold = nullptr;

    GroupBox *rzgCompAttack = nullptr;
    QLabel *lbCompAttack = nullptr;
    Fader *isCompAttack = nullptr;
    ValueBox *cvdCompAttack = nullptr;

    GroupBox *rzgCompRelease = nullptr;
    QLabel *lbCompRelease = nullptr;
    Fader *isCompRelease = nullptr;
    ValueBox *cvdCompRelease = nullptr;

    GroupBox *rzgCompRatio = nullptr;
    QLabel *lbCompRatio = nullptr;
    ValueBox *cvdCompRatio = nullptr;
    UpDown *udCompRatio = nullptr;

    GroupBox *rzgCompKnee = nullptr;
    QLabel *lbCompKnee = nullptr;
    ValueBox *cvdCompKnee = nullptr;
    UpDown *udCompKnee = nullptr;
};

class CompPage : public Page
{
    Q_OBJECT
public:
    static constexpr int OutputCount = 4;
    static constexpr int FirstOutput = 2; // ChannelIndex of Out1

    explicit CompPage(QWidget *parent);

    // The strips by output, 0 Out1 .. 3 Out4; Strip() takes a ChannelIndex.
    std::array<CompStrip, OutputCount> strips;
    CompStrip &Strip(int channel) { return strips.at(std::size_t(channel - FirstOutput)); }

    TransferPlot *ipComp = nullptr;
    QLabel *lbCompName = nullptr;
    MeterColumn pageMeter;                              // plLevelCompOut, headed by lbHeadCompOut
    std::array<MeterColumn, OutputCount> outputMeters; // plLevelCompOut1 .. plLevelCompOut4

    QLabel *lbHeadCompOut() const { return pageMeter.lbHead; }

    // The output the title names, as a ChannelIndex (2 Out1 .. 5 Out4);
    // ApplyLanguage writes the title for it.
    void SetPageChannel(int channel) { m_pageChannel = channel; }
    int PageChannel() const { return m_pageChannel; }

    // "Out 1  RMS Compressor".
    static QString Title(int channel, const LanguageLookup &texts);

    // The plot's points before the first redraw.
    void SetStartPoints();

    void ApplyLanguage(const LanguageLookup &texts) override;

private:
    void buildStrip(int channel, const QRect &geometry);

    int m_pageChannel = FirstOutput;
};

} // namespace marlo
