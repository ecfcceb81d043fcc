#pragma once
// The Gate page: both inputs' gate strips in the lower group; in the upper
// group the transfer plot of the input the page shows, its title, the page
// meter left of the plot and one meter per input right of it.
#include "pages/MeterPanel.h"
#include "pages/Page.h"

#include <array>

class QLabel;

namespace marlo {

class Fader;
class TransferPlot;
class ValueBox;

// One input's strip `rzgGate`+s: its name and four parameter boxes (upper
// row threshold and attack, lower row hold and release).
struct GateStrip
{
    GroupBox *rzgGate = nullptr;
    QLabel *lbGate = nullptr;

    GroupBox *rzgGateThreshold = nullptr;
    QLabel *lbGateThreshold = nullptr;
    Fader *isGateThreshold = nullptr;
    ValueBox *cvdGateThreshold = nullptr;

    GroupBox *rzgGateAttack = nullptr;
    QLabel *lbGateAttack = nullptr;
    Fader *isGateAttack = nullptr;
    ValueBox *cvdGateAttack = nullptr;

    GroupBox *rzgGateHold = nullptr;
    QLabel *lbGateHold = nullptr;
    Fader *isGateHold = nullptr;
    ValueBox *cvdGateHold = nullptr;

    GroupBox *rzgGateRelease = nullptr;
    QLabel *lbGateRelease = nullptr;
    Fader *isGateRelease = nullptr;
    ValueBox *cvdGateRelease = nullptr;
};

class GatePage : public Page
{
    Q_OBJECT
public:
    static constexpr int InputCount = 2;

    explicit GatePage(QWidget *parent);

    // The strips by input, 0 InA and 1 InB.
    std::array<GateStrip, InputCount> strips;

    TransferPlot *ipGate = nullptr;
    QLabel *lbGateName = nullptr;
    MeterColumn pageMeter;                            // plLevelGateIn, headed by lbHeadGateIn
    std::array<MeterColumn, InputCount> inputMeters; // plLevelGateInA, plLevelGateInB

    QLabel *lbHeadGateIn() const { return pageMeter.lbHead; }

    // The input the title names (0 InA, 1 InB); ApplyLanguage writes the
    // title for it.
    void SetPageChannel(int input) { m_pageChannel = input; }
    int PageChannel() const { return m_pageChannel; }

    // "In A  Gate": the input's letter, as the gate editor writes it.
    static QString Title(int input, const LanguageLookup &texts);

    // The plot's points before the first redraw: the curve of -90 dB.
    void SetStartPoints();

    void ApplyLanguage(const LanguageLookup &texts) override;

private:
    void buildStrip(int input, const QRect &geometry);

    int m_pageChannel = 0;
};

} // namespace marlo
