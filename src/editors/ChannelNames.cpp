/*
 * Reads channel names from the model and writes them to it, showing a new name on the Matrix
 * page's name label and as the channel's page-button hint. Both controls must be found before
 * anything changes, the model included.
 */
#include "editors/ChannelNames.h"

#include "editors/EditorHost.h"
#include "model/DeviceText.h"
#include "model/LUnitControl.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"

#include <QLabel>

namespace marlo {

QByteArray ChannelNames::GetChannelName(int channel) const
{
    return m_editors.Model().GetName(channel);
}

void ChannelNames::SetChannelName(int channel, const QByteArray &name)
{
    if (!IsValidChannel(channel))
        return;
    const QString suffix = ChannelSuffix(channel);
    auto *label = m_editors.Controls().Find<QLabel>(QStringLiteral("lbMatrixChName") + suffix);
    auto *button = m_editors.Controls().Find<BmpButton>(QStringLiteral("rzbMenu") + suffix);
    if (!label || !button)
        return;
    // Only the first DeviceChannelNameLength bytes are decoded for display, but the model receives
    // the name exactly as it was passed in.
    const QString text = DecodeDeviceText(name.left(DeviceChannelNameLength));
    label->setText(text);
    button->SetHint(text);
    m_editors.Model().SetName(channel, name);
}

} // namespace marlo
