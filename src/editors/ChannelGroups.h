#pragma once
// The channels a link mask names. Bit k of an input mask is InA + k, bit k of
// an output mask is Out1 + k (a channel's own bit is the model's KindBit).
// The mirrors and every other walk over a link group go through these, so
// the bit arithmetic lives in one place.
#include "model/ParameterRecords.h"

#include <QString>

#include <array>

namespace marlo {

// The channel that bit `bit` names among the channels of `kind`'s kind
// (`kind` is any channel of that kind); -1 for a bit outside the kind.
int GroupBitChannel(int kind, int bit);
// The ChannelSuffix of that channel: "In" and a letter for an input group,
// "Out" and a digit for an output group; empty for a bit outside the kind.
QString GroupBitSuffix(int kind, int bit);

// The channels a mask names within `kind`'s kind, in ascending order.
struct GroupChannels
{
    std::array<int, OutputCount> channels{};
    int count = 0;
    const int *begin() const { return channels.data(); }
    const int *end() const { return channels.data() + count; }
};
GroupChannels ChannelsOfMask(int kind, int mask);

} // namespace marlo
