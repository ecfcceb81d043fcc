/*
 * Builds a channel's page named by its suffix; channel 2 gives "Out1".
 */
#include "ChannelPage.h"
#include "controls/ControlTags.h"

namespace marlo {

ChannelPage::ChannelPage(QWidget *parent, int channel) : Page(parent, channel, ChannelSuffix(channel)) {}

} // namespace marlo
