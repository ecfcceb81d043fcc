// How the link session reaches the window's level meters and lamps by name.

#include "LevelMeters.h"
#include "TfmMain.h"
#include "curves/controls/LProgressBar.h"
#include "model/Constants.h"
#include "model/LUnitControl.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace marlo {

bool TfmMain::SetMeterPosition(const QString &name, int position)
{
    auto *meter = m_controls.Find<LProgressBar>(name);
    if (!meter)
        return false;
    meter->SetPosition(position);
    return true;
}

int TfmMain::CompRatioPosition(int channel) const
{
    // The Comp page's ratio controls are not built yet; they would show the
    // model's ratio index, so the model answers for them.
    return std::clamp(int(FUnitControl->GetComp(channel).Ratio), 0, RatioCount - 1);
}

} // namespace marlo
