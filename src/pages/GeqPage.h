#pragma once
// The GEQ page: per input an upper group with the response plot, its caption
// and the bypass and reset buttons, and a lower group with the 31 band
// faders and their gain and frequency labels. Both inputs' pairs of groups
// lie on top of each other; the two select buttons above the fader banks
// bring one input's pair to the front (InA's at start).
#include "pages/Page.h"

#include <array>

class QLabel;

namespace marlo {

class BmpButton;
class Fader;
class LMyFFTDrawHpLp6dB;
class PushButton;

// One input's controls; the names end in "InA" / "InB" ("lbGeqinA" /
// "lbGeqinB" for the fader bank's caption).
struct GeqInput
{
    static constexpr int BandCount = 31;

    GroupBox *rzgFftGeq = nullptr; // upper group
    LMyFFTDrawHpLp6dB *fftDrawGeq = nullptr;
    QLabel *lbFftChGeq = nullptr;
    PushButton *vrbEqBypassGeq = nullptr;
    PushButton *vrbEqResetGeq = nullptr;

    GroupBox *rzgGeq = nullptr; // lower group
    QLabel *lbGeqin = nullptr;
    std::array<Fader *, BandCount> isGeqCh{};      // by band index 0..30
    std::array<QLabel *, BandCount> lbGeqGainCh{};
    std::array<QLabel *, BandCount> lbGeqFreqCh{};
};

class GeqPage : public Page
{
    Q_OBJECT
public:
    static constexpr int InputCount = 2;
    // The plots' Tags: their places in the window's curve models.
    static constexpr int FirstPlotTag = 8;
    // Band faders: GainStep 0..240, 120 = 0 dB.
    static constexpr int BandMax = 240;
    static constexpr int BandFlat = 120;
    static constexpr int BandPageSize = 6;
    // The select buttons' one-of-many group.
    static constexpr int SelectGroup = 1;

    explicit GeqPage(QWidget *parent);

    std::array<GeqInput, InputCount> inputs; // 0 InA, 1 InB
    std::array<BmpButton *, InputCount> rzbGeqSel{};

    void ApplyLanguage(const LanguageLookup &texts) override;

private:
    void buildUpper(int input);
    void buildLower(int input);
};

} // namespace marlo
