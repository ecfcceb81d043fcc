#pragma once

namespace marlo {

// The bands of one channel's parametric EQ as the band table holds them; the
// PEQ curve builder reads them through this so it runs without widgets.
class PeqBandSource {
public:
    virtual ~PeqBandSource() = default;

    // Number of bands shown for the channel (8 on inputs, 9 on outputs).
    virtual int GetChannelNumber() const = 0;
    // Centre or corner frequency of band `band` in Hz.
    virtual double GetFreqValue(int band) const = 0;
    // Gain of band `band` in dB.
    virtual double GetGainValue(int band) const = 0;
    // Q of band `band`.
    virtual double GetQValue(int band) const = 0;
    // PeqType 0..8 of band `band`, -1 when none is selected.
    virtual int GetTypeValue(int band) const = 0;
    // True when band `band` is bypassed.
    virtual bool GetBypassValue(int band) const = 0;
};

} // namespace marlo
