#pragma once
// The page of one channel (InA, InB, Out1..Out4). Upper group: the channel's
// response plot with the view, overlay and equaliser buttons above it. Lower
// group: the band table, the band faders, the two crossover filters and the
// gain strip with the channel's level meter. Every control carries its name
// with the channel suffix; the members below are the same controls, named
// without it.
#include "model/ParameterRecords.h"
#include "pages/Page.h"

#include <array>

class QLabel;

namespace marlo {

class BmpButton;
class ComboBox;
class Fader;
class GroupBox;
class LMyFFTDrawHpLp6dB;
class LProgressBar;
class PushButton;
class RadioButton;
class TMyPEQType8;
class ToggleButton;
class ValueBox;

class ChannelPage : public Page
{
    Q_OBJECT
public:
    static constexpr int MaxBands = OutputPeqBands;

    // channel 0..5: InA, InB, Out1..Out4
    ChannelPage(QWidget *parent, int channel);

    int Channel() const { return m_channel; }
    bool IsInput() const { return IsInputChannel(m_channel); }
    // 8 equaliser bands on an input, 9 on an output.
    int BandCount() const { return PeqBandCount(m_channel); }

    void ApplyLanguage(const LanguageLookup &texts) override;

    // Marks which of the two view buttons names the view the plot shows:
    // its caption in yellow, the other's in silver.
    static void MarkShownView(RadioButton *shown, RadioButton *other);

    // --- upper group ------------------------------------------------------
    LMyFFTDrawHpLp6dB *fftDraw = nullptr;
    QLabel *lbFftChannel = nullptr;
    QLabel *lbFftParam = nullptr; // key hint, hidden until a band is selected
    RadioButton *rbShowGain = nullptr;
    RadioButton *rbShowPhase = nullptr;
    GroupBox *rzgFftShowCh = nullptr; // `rzgFftShowChIn`.. / `rzgFftShowChOut`..
    // Overlay toggles by the ChannelIndex of the curve they show; null for
    // this channel and for channels of the other kind.
    std::array<ToggleButton *, 6> vrbShow{};
    PushButton *vrbEqBypass = nullptr;
    PushButton *vrbEqReset = nullptr;
    ToggleButton *vrbEqShowAll = nullptr;

    // --- lower group: parametric equaliser --------------------------------
    QLabel *lbEq = nullptr; // the band table's column titles
    TMyPEQType8 *peqPeq = nullptr;
    GroupBox *rzgEqBand = nullptr;
    QLabel *lbEqParam = nullptr;
    QLabel *lbEqFreq = nullptr;
    QLabel *lbEqBw = nullptr;
    QLabel *lbEqGain = nullptr;
    Fader *isEqFreq = nullptr;
    Fader *isEqBw = nullptr;
    Fader *isEqGain = nullptr;
    ValueBox *cvdEqFreq = nullptr;
    ValueBox *cvdEqBw = nullptr;
    ValueBox *cvdEqGain = nullptr;
    // Band buttons by band index; the ninth is null on an input.
    std::array<BmpButton *, MaxBands> rzbEq{};

    // --- lower group: crossover filters ("LowCut" the high-pass) ---------
    GroupBox *rzgLowCut = nullptr;
    QLabel *lbLowCutFreq = nullptr;
    Fader *isLowCutFreq = nullptr;
    ValueBox *cvdLowCutFreq = nullptr;
    QLabel *lbLowCutSlop = nullptr;
    ComboBox *rzcLowCutSlop = nullptr;
    BmpButton *rzbLowCutBypass = nullptr;

    GroupBox *rzgHighCut = nullptr;
    QLabel *lbHighCutFreq = nullptr;
    Fader *isHighCutFreq = nullptr;
    ValueBox *cvdHighCutFreq = nullptr;
    QLabel *lbHighCutSlop = nullptr;
    ComboBox *rzcHighCutSlop = nullptr;
    BmpButton *rzbHighCutBypass = nullptr;

    // --- lower group: gain strip and meters --------------------------------
    GroupBox *rzgGain = nullptr;
    QLabel *lbGainName = nullptr;
    QLabel *lbGain = nullptr;
    Fader *isGain = nullptr;
    ValueBox *cvdGain = nullptr;
    BmpButton *rzbMute = nullptr;
    BmpButton *rzbPhase = nullptr;
    LProgressBar *pbLevel = nullptr;
    LProgressBar *pbLimit = nullptr; // outputs only

private:
    void buildPlotArea();
    void buildBandTable();
    void buildBandFaders();
    void buildCrossovers();
    void buildGainStrip();

    int m_channel;
};

} // namespace marlo
