// How the link session reaches the window's level meters and lamps by name.

#include "TfmMain.h"
#include "curves/controls/LProgressBar.h"
#include "link/session/LevelMeters.h"
#include "widgets/ControlTags.h"
#include "widgets/UpDown.h"

#include <QFrame>
#include <QLabel>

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
    // The compression lamp reads the ratio the Comp page shows: at 1:1.0 the
    // output does not compress, whatever the processor reports.
    auto *ratio = m_controls.Find<UpDown>(QStringLiteral("udCompRatio") + ChannelSuffix(channel));
    return ratio ? ratio->Position() : 0;
}

} // namespace marlo
