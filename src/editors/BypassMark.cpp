/*
 * The mark's position comes from the plot's size at the time of each call. Clearing it passes an
 * empty QString rather than skipping the call.
 */
#include "editors/BypassMark.h"

#include "curves/controls/FFTDrawControl.h"
#include "widgets/Theme.h"

namespace marlo {

void ShowBypassMark(FFTDrawControl &plot, bool bypassed)
{
    plot.DrawTextA(plot.width() / 3, plot.height() / 4, 60, theme::ButtonFace, QStringLiteral("Times New Roman"),
                   bypassed ? QStringLiteral("BYPASS") : QString());
}

} // namespace marlo
