#pragma once
// The Gain page: the input and output response plots side by side with their
// overlay toggles above, and below them the six channels' level strips (the
// "Backup" twins of the channel pages' gain, mute and polarity controls) with
// each channel's level meter.
#include "pages/Page.h"

#include <array>

class QLabel;

namespace marlo {

class BmpButton;
class Fader;
class LMyFFTDrawHpLp6dB;
class LProgressBar;
class ToggleButton;
class ValueBox;

class GainPage : public Page
{
    Q_OBJECT
public:
    explicit GainPage(QWidget *parent);

    void ApplyLanguage(const LanguageLookup &texts) override;

    // One channel's strip, in its own group box so the button groups of
    // different channels never couple.
    struct GainStrip
    {
        GroupBox *rzgGainBackup = nullptr;
        Fader *isGainBackup = nullptr;
        ValueBox *cvdGainBackup = nullptr;
        BmpButton *rzbMuteBackup = nullptr;
        BmpButton *rzbPhaseBackup = nullptr;
        LProgressBar *pbLevelBackup = nullptr;
        LProgressBar *pbLimitBackup = nullptr; // outputs only: the compressor lamp
    };
    std::array<GainStrip, 6> strips; // by ChannelIndex

    LMyFFTDrawHpLp6dB *fftDrawGainIn = nullptr;
    LMyFFTDrawHpLp6dB *fftDrawGainOut = nullptr;
    QLabel *lbFftGainIn = nullptr;
    QLabel *lbFftGainOut = nullptr;
    GroupBox *rzgFftShowChIn = nullptr;
    GroupBox *rzgFftShowChOut = nullptr;
    // `vrbShow` + letter or digit + "Gain", by the ChannelIndex it shows.
    std::array<ToggleButton *, 6> vrbShow{};
    QLabel *lbGainInput = nullptr;
    QLabel *lbGainOutput = nullptr;

private:
    void buildPlots();
    void buildStrips();
};

} // namespace marlo
