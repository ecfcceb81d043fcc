/*
 * Maps link-mask bits to channel numbers. GroupBitChannel does the arithmetic; GroupBitSuffix and
 * ChannelsOfMask rest on it, so a bit outside the kind gives -1 or an empty suffix.
 */
#include "editors/ChannelGroups.h"

#include "widgets/ControlTags.h"

namespace marlo {

int GroupBitChannel(int kind, int bit)
{
    if (bit < 0 || bit >= KindCount(kind))
        return -1;
    // Output bit 2 gives InputCount + 2; input bit 1 gives channel 1.
    return IsInputChannel(kind) ? bit : InputCount + bit;
}

QString GroupBitSuffix(int kind, int bit)
{
    const int channel = GroupBitChannel(kind, bit);
    return channel < 0 ? QString() : ChannelSuffix(channel);
}

GroupChannels ChannelsOfMask(int kind, int mask)
{
    GroupChannels group;
    for (int bit = 0; bit < KindCount(kind); ++bit) {
        // Only bits below KindCount are tested, so higher mask bits add nothing.
        if (mask & (1 << bit))
            group.channels[std::size_t(group.count++)] = GroupBitChannel(kind, bit);
    }
    return group;
}

} // namespace marlo
