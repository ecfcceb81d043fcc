#include "pages/LevelMeterStyle.h"

#include "curves/controls/LProgressBar.h"
#include "curves/controls/TColorRef.h"
#include "model/Constants.h"

namespace marlo {

namespace {

struct MeterStyle
{
    int first, second, third; // segments from the top: clip, warning, signal
    int max;
};

// Inputs light up to 9 segments and outputs up to 8: one per threshold.
constexpr MeterStyle InputStyle{1, 2, 6, int(InputMeterThresholds.size())};
constexpr MeterStyle OutputStyle{1, 3, 4, int(OutputMeterThresholds.size())};
constexpr MeterStyle LampStyle{0, 1, 0, 1};
static_assert(InputStyle.first + InputStyle.second + InputStyle.third == InputStyle.max);
static_assert(OutputStyle.first + OutputStyle.second + OutputStyle.third == OutputStyle.max);

// A lamp's one segment: dark amber off, light amber on (red in the low byte).
constexpr std::uint32_t LampOff = 20123;
constexpr std::uint32_t LampOn = 4629503;

} // namespace

void ConfigureMeter(LProgressBar &meter, MeterKind kind)
{
    const MeterStyle &style = kind == MeterKind::Input ? InputStyle : kind == MeterKind::Output ? OutputStyle : LampStyle;
    meter.SetFirstNum(style.first);
    meter.SetSecondNum(style.second);
    meter.SetThirdNum(style.third);
    meter.SetMin(0);
    meter.SetMax(style.max);
    if (kind == MeterKind::Lamp) {
        meter.SetSecondColor(colorFromTColor(LampOff));
        meter.SetLSecondColor(colorFromTColor(LampOn));
    }
}

} // namespace marlo
