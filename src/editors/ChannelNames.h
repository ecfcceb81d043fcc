#pragma once
// The channel names: 8 bytes in the image, shown on the block diagram and as
// the hint of the channel's page button.
#include <QByteArray>

namespace marlo {

class EditorHost;

class ChannelNames
{
public:
    explicit ChannelNames(EditorHost &editors) : m_editors(editors) {}

    // The 8 name bytes of the image.
    QByteArray GetChannelName(int channel) const;
    // Shows the name (up to its first NUL) on the channel's block-diagram
    // label and as its page button's hint, then stores it for this channel
    // alone and sends it, never coalesced. Nothing happens when either
    // control is missing.
    void SetChannelName(int channel, const QByteArray &name);

private:
    EditorHost &m_editors;
};

} // namespace marlo
