#pragma once
// What the equaliser editors keep between events: the edit each of their
// deferred redraw timers will apply, the graphic-equaliser band last edited
// and the pointer position of the last move over a response plot.
#include "editors/DeferredEdit.h"

namespace marlo {

// A band fader's edit, applied to the band table by tmEqCurve.
struct PeqFaderEdit
{
    enum Which { Frequency = 0, Q = 1, Gain = 2 };
    int FPendingWhich = Frequency;
    int FPendingChannel = 0;
    float FPendingFreq = 0;  // Hz
    float FPendingQ = 0;     // a QStep held as a real
    double FPendingGain = 0; // dB
};

// A crossover frequency, redrawn by tmHpLpCurve.
struct CrossoverEdit
{
    int FPendingWhich = 1; // 1 the high-pass filter, 0 the low-pass filter
    int FPendingChannel = 0;
    float FPendingFreq = 0; // Hz
    int FPendingSlope = 0;  // CrossoverSlope 0..20
};

// A band dragged on its plot, redrawn by tmMouseEqCurve.
struct BandDragEdit
{
    int FPendingChannel = 0;
    int FPendingBand = 0;
    float FPendingFreq = 0;  // Hz
    double FPendingGain = 0; // dB
    float FPendingQ = 0;     // the Q value itself
    int FPendingType = 0;    // PeqType
    bool FPendingBypass = false;
};

struct EqEditState
{
    DeferredEdit<PeqFaderEdit> EqCurve;
    DeferredEdit<CrossoverEdit> HpLpCurve;
    DeferredEdit<BandDragEdit> MouseEqCurve;

    // The graphic-equaliser band last edited: curve model 8 or 9 (0 until
    // the first slider change), its band, gain in dB and Q. They outlive the
    // redraw: the select buttons and the end of a full read hide that band's
    // display again.
    int FGeqPendingPlot = 0;
    int FGeqPendingBand = 0;
    double FGeqPendingGain = 0;
    float FGeqPendingQ = 0;

    // The pointer at the last move over any response plot: a move to the
    // same place again does nothing.
    int FLastMouseX = 0;
    int FLastMouseY = 0;
};

} // namespace marlo
