/*
 * Keeps the unit's settings as one byte image, answers reads from it and turns each edit into an
 * image write plus one command to the host. Reads check their channel, band or source and return a
 * neutral value on bad input. Writes store the value for every channel linked with the one given,
 * but send a command only for that channel; Send is silent while the host reports an update,
 * SendAlways is not. Uploads arrive as numbered blocks gathered in UploadBuffer with a per-byte
 * freshness bitset; the last block, if all needed bytes are fresh, fills the scene or a preset
 * slot. LoadImageAndSend writes a preset file body into the image and then sends every parameter
 * read back from it.
 */
#include "model/LUnitControl.h"

#include "model/ContractCheck.h"
#include "model/DeviceText.h"
#include "model/PresetFile.h"

#include <algorithm>

namespace marlo {

namespace {
// Number of the final block; only a block with this number can finish an upload.
constexpr int LastUploadBlock = UploadBlockCount - 1;
// Upload target of the live scene; preset slots use targets 1 up to PresetSlotCount, so the two
// never share a target.
constexpr int SceneTarget = 0;
// Stream bytes a decode takes: the scene replaces image bytes 2..723, a
// stored preset keeps bytes 0..721.
constexpr int SceneFirstByte = 2;
constexpr int SceneEndByte = ImageSize;
constexpr int PresetEndByte = PresetSlotImageBytes;

// Link and mute masks number channels within their kind; adding this base turns bit k back into a
// channel index.
int KindBase(int channel) { return IsOutputChannel(channel) ? InputCount : 0; }
// One bit per channel of the kind, e.g. a kind of 4 channels gives 0b1111 = 15.
int KindMaskAll(int channel) { return (1 << KindCount(channel)) - 1; }
// Returns the word with one bit set or cleared, e.g. word 0x0005, bit 1 set gives 0x0007; bit 0
// cleared gives 0x0004.
std::uint16_t WithBit(std::uint16_t word, int bit, bool set)
{
    return static_cast<std::uint16_t>(set ? (word | (1u << bit)) : (word & ~(1u << bit)));
}
// Read as unsigned so that bytes above 127 do not come out negative when char is signed.
std::uint8_t PayloadByte(const QByteArray& payload, int i) { return static_cast<std::uint8_t>(payload[i]); }
} // namespace

// Host may be null: commands are then not sent, DeviceId gives 0 and preset names are not shown.
LUnitControl::LUnitControl(LUnitHost* host) : Host(host)
{
    LoadDefaults();
}

void LUnitControl::LoadDefaults()
{
    // Copies the whole default image, dropping every edit and upload held in Image.
    Image = DefaultImage;
}

// --- argument checks ---

bool LUnitControl::CheckChannel(int channel) const
{
    // Each check reports a contract violation and returns false, so callers return 0, false or a
    // default record instead of reading outside the image.
    if (IsValidChannel(channel))
        return true;
    ReportContractViolation("channel outside 0..5");
    return false;
}

bool LUnitControl::CheckInput(int input) const
{
    if (IsInputChannel(input))
        return true;
    ReportContractViolation("input channel expected");
    return false;
}

bool LUnitControl::CheckOutput(int output) const
{
    if (IsOutputChannel(output))
        return true;
    ReportContractViolation("output channel expected");
    return false;
}

// The channel is checked first because the number of bands depends on it.
bool LUnitControl::CheckBand(int channel, int band) const
{
    if (!CheckChannel(channel))
        return false;
    if (band >= 0 && band < PeqBandCount(channel))
        return true;
    ReportContractViolation("equaliser band outside the channel");
    return false;
}

// --- getters ---

int LUnitControl::GetGain(int channel) const
{
    return CheckChannel(channel) ? Image.Word(GainOffset(channel)) : 0;
}

int LUnitControl::GetDelay(int channel) const
{
    return CheckChannel(channel) ? Image.Word(DelayOffset(channel)) : 0;
}

bool LUnitControl::GetPolarity(int channel) const
{
    return CheckChannel(channel) && Image.Word(PolarityOffset(channel)) != 0;
}

bool LUnitControl::IsMuted(int channel) const
{
    // The mute word has one bit per channel of the kind, e.g. a word of 0b0100 with KindBit 2
    // means muted.
    return CheckChannel(channel) && ((Image.Word(MuteMaskOffset(channel)) >> KindBit(channel)) & 1) != 0;
}

bool LUnitControl::IsBandBypassed(int channel, int band) const
{
    return CheckBand(channel, band) && ((Image.Word(BandBypassOffset(channel)) >> band) & 1) != 0;
}

PeqBand LUnitControl::GetPeqBand(int channel, int band) const
{
    return CheckBand(channel, band) ? Image.ReadPeqBand(PeqBandOffset(channel, band)) : PeqBand{};
}

// Reads the same offset from DefaultImage, so edits and uploads do not change the result.
PeqBand LUnitControl::GetDefaultPeqBand(int channel, int band) const
{
    return CheckBand(channel, band) ? DefaultImage.ReadPeqBand(PeqBandOffset(channel, band)) : PeqBand{};
}

int LUnitControl::GetGeqBand(int input, int band) const
{
    if (!CheckInput(input))
        return 0;
    if (band < 0 || band >= GeqBands) {
        ReportContractViolation("graphic equaliser band outside 0..30");
        return 0;
    }
    return Image.Word(GeqBandOffset(input, band));
}

int LUnitControl::GetDefaultGeqBand(int input, int band) const
{
    if (!CheckInput(input))
        return 0;
    if (band < 0 || band >= GeqBands) {
        ReportContractViolation("graphic equaliser band outside 0..30");
        return 0;
    }
    return DefaultImage.Word(GeqBandOffset(input, band));
}

GateParams LUnitControl::GetGate(int input) const
{
    return CheckInput(input) ? Image.ReadGate(GateOffset(input)) : GateParams{};
}

CompParams LUnitControl::GetComp(int output) const
{
    return CheckOutput(output) ? Image.ReadComp(CompOffset(output)) : CompParams{};
}

LimitParams LUnitControl::GetLimit(int output) const
{
    return CheckOutput(output) ? Image.ReadLimit(LimitOffset(output)) : LimitParams{};
}

Crossover LUnitControl::GetCrossover(int channel) const
{
    return CheckChannel(channel) ? Image.ReadCrossover(CrossoverOffset(channel)) : Crossover{};
}

QByteArray LUnitControl::GetName(int channel) const
{
    // An invalid channel still gets ChannelNameLength bytes, all NUL, so callers can count on the
    // length.
    if (!CheckChannel(channel))
        return QByteArray(ChannelNameLength, '\0');
    return QByteArray(reinterpret_cast<const char*>(&Image.Bytes[NameOffset(channel)]), ChannelNameLength);
}

int LUnitControl::GetLink(int channel) const
{
    return CheckChannel(channel) ? Image.Word(LinkMaskOffset(channel)) : 0;
}

int LUnitControl::GetMatrix(int output) const
{
    return CheckOutput(output) ? Image.Word(MatrixOffset(output)) : 0;
}

int LUnitControl::GetMix(int output, int source) const
{
    if (!CheckOutput(output))
        return 0;
    if (source != 0 && source != 1) {
        ReportContractViolation("mix source outside 0..1");
        return 0;
    }
    return Image.Word(MixOffset(output, source));
}

int LUnitControl::GetPeqBypassMask(int channel) const
{
    return CheckChannel(channel) ? Image.Word(PeqBypassOffset(channel)) : 0;
}

// These words belong to the whole unit, so no argument needs checking.
int LUnitControl::GetGeqBypassMask() const { return Image.Word(ImageOffset::GeqBypass); }
int LUnitControl::GetDelayUnit() const { return Image.Word(ImageOffset::DelayUnit); }
int LUnitControl::GetWorkMode() const { return Image.Word(ImageOffset::WorkMode); }
int LUnitControl::GetSineFrequency() const { return Image.Word(ImageOffset::SineFrequency); }

QByteArray LUnitControl::GetPresetName() const
{
    return QByteArray(reinterpret_cast<const char*>(&Image.Bytes[ImageOffset::PresetName]),
                      ImageOffset::PresetNameLength);
}

bool LUnitControl::IsPresetUsed(int index) const
{
    if (index < 0 || index >= PresetSlotCount) {
        ReportContractViolation("preset index outside 0..19");
        return false;
    }
    // Set from device flags (StorePresetFlags) or by MarkPresetUsed; nothing here clears a single
    // flag.
    return PresetFlags[index] != 0;
}

// Walks the channels of the kind from the lowest; a channel not yet taken leads a group of its own
// bit plus its linked bits at or above it, less what lower leaders took. E.g. with four channels
// and link words 0b0110, 0b1000, 0, 0: channel 0 gets 0b0111, channels 1 and 2 get 0, channel 3
// gets 0b1000, since channel 1's link to 3 is ignored once 1 belongs to 0's group.
int LUnitControl::GetEffectiveLink(int channel) const
{
    if (!CheckChannel(channel))
        return 0;
    const int base = KindBase(channel);
    const int all = KindMaskAll(channel);
    int taken = 0; // the channels that lower leaders hold
    // The loop has no bound of its own; it ends by returning when k reaches the asked channel's
    // bit.
    for (int k = 0;; ++k) {
        const int own = 1 << k;
        // The bits at k and above, e.g. k = 2 gives own = 4 and clears bits 0 and 1 of all.
        const int above = all & ~(own - 1);
        // A channel already in a lower group leads nothing, so its mask is 0.
        const int mask = (taken & own) ? 0 : ((GetLink(base + k) & above) | own) & ~taken;
        if (k == KindBit(channel))
            return mask;
        taken |= mask;
    }
}

int LUnitControl::GetLinkGroupMask(int channel) const
{
    const int leader = GetLinkLeader(channel);
    // A leader of -1 (invalid channel) gives an empty group, so ForEachInGroup then touches
    // nothing.
    return leader < 0 ? 0 : GetEffectiveLink(leader);
}

int LUnitControl::GetLinkLeader(int channel) const
{
    // In the example at GetEffectiveLink, channels 1 and 2 find leader 0, while 3 finds no lower
    // mask holding it and is its own leader.
    if (!CheckChannel(channel))
        return -1;
    const int own = 1 << KindBit(channel);
    const int base = KindBase(channel);
    // Every channel is held by exactly one effective mask: its own or its
    // leader's, and a leader lies to the left of its members.
    for (int k = 0; k < KindBit(channel); ++k) {
        if (GetEffectiveLink(base + k) & own)
            return base + k;
    }
    return channel;
}

// --- setters ---

template <typename Store>
void LUnitControl::ForEachInGroup(int channel, Store store)
{
    // The leader's mask always holds the given channel, so store is called at least for it, then
    // for each linked channel of the same kind.
    const int mask = GetLinkGroupMask(channel);
    const int base = KindBase(channel);
    for (int k = 0; k < KindCount(channel); ++k) {
        if (mask & (1 << k))
            store(base + k);
    }
}

std::uint8_t LUnitControl::DeviceId() const
{
    // Only the low byte of the host's ID goes into a command.
    return Host ? static_cast<std::uint8_t>(Host->GetDeviceId() & 0xFF) : 0;
}

void LUnitControl::Send(const LCmd& cmd, bool noCoalesce)
{
    // Dropped while the host is updating, so setters then change only the image; the noCoalesce
    // flag is passed on unchanged.
    if (Host && !Host->IsUpdating())
        Host->SendCommand(cmd, noCoalesce, FrameMode::Framed);
}

void LUnitControl::SendAlways(const LCmd& cmd, bool noCoalesce)
{
    if (Host)
        Host->SendCommand(cmd, noCoalesce, FrameMode::Framed);
}

// Same pattern in the setters below: the value is written for each channel of the link group, but
// one command goes out, for the given channel only.
void LUnitControl::SetComp(int output, const CompParams& comp)
{
    if (!CheckOutput(output))
        return;
    ForEachInGroup(output, [&](int c) { Image.WriteComp(CompOffset(c), comp); });
    Send(CM_MCS_COMP(DeviceId(), output, comp), false);
}

void LUnitControl::SetLimit(int output, const LimitParams& limit)
{
    if (!CheckOutput(output))
        return;
    ForEachInGroup(output, [&](int c) { Image.WriteLimit(LimitOffset(c), limit); });
    Send(CM_MCS_LIMIT(DeviceId(), output, limit), false);
}

void LUnitControl::SetGate(int input, const GateParams& gate)
{
    if (!CheckInput(input))
        return;
    ForEachInGroup(input, [&](int c) { Image.WriteGate(GateOffset(c), gate); });
    Send(CM_MCS_GATE(DeviceId(), input, gate), false);
}

void LUnitControl::SetPolarity(int channel, int inverted)
{
    if (!CheckChannel(channel))
        return;
    // The image keeps only the low byte of inverted, while the command gets the value as passed.
    ForEachInGroup(channel, [&](int c) { Image.SetWord(PolarityOffset(c), static_cast<std::uint16_t>(inverted & 0xFF)); });
    Send(CM_MCS_POLARITY(DeviceId(), channel, inverted), false);
}

void LUnitControl::SetPeq(int channel, int band, const PeqBand& peq, int bypass)
{
    if (!CheckBand(channel, band))
        return;
    ForEachInGroup(channel, [&](int c) {
        Image.WritePeqBand(PeqBandOffset(c, band), peq);
        // Each member's band bypass bit follows bypass, leaving its other bands' bits as they
        // were.
        Image.SetWord(BandBypassOffset(c), WithBit(Image.Word(BandBypassOffset(c)), band, bypass != 0));
    });
    Send(CM_MCS_PEQ(DeviceId(), channel, band, peq, static_cast<std::uint8_t>(bypass)), false);
    // Only the given channel is marked, not the other members of its group.
    if (Host)
        Host->MarkCurveDirty(channel);
}

void LUnitControl::SetGeq(int input, int band, int gain)
{
    if (!CheckInput(input))
        return;
    if (band < 0 || band >= GeqBands) {
        ReportContractViolation("graphic equaliser band outside 0..30");
        return;
    }
    const auto value = static_cast<std::uint16_t>(gain);
    ForEachInGroup(input, [&](int c) { Image.SetWord(GeqBandOffset(c, band), value); });
    Send(CM_MCS_GEQ(DeviceId(), input, band, value), false);
    if (Host)
        Host->MarkCurveDirty(input);
}

void LUnitControl::SetHighPass(int channel, int frequency, int slope)
{
    if (!CheckChannel(channel))
        return;
    const auto freq = static_cast<std::uint16_t>(frequency);
    const auto slopeByte = static_cast<std::uint8_t>(slope);
    ForEachInGroup(channel, [&](int c) {
        Image.SetWord(CrossoverOffset(c), freq);
        // Crossover layout as used here and in SetLowPass: high-pass frequency at +0, low-pass
        // frequency at +2, high-pass slope at +4, low-pass slope at +5.
        Image.SetByte(CrossoverOffset(c) + 4, slopeByte);
    });
    Send(CM_MCS_HIGH_PASS(DeviceId(), channel, freq, slopeByte), false);
    if (Host)
        Host->MarkCurveDirty(channel);
}

void LUnitControl::SetLowPass(int channel, const Crossover& crossover)
{
    if (!CheckChannel(channel))
        return;
    ForEachInGroup(channel, [&](int c) {
        Image.SetWord(CrossoverOffset(c) + 2, crossover.LowPassFreq);
        Image.SetByte(CrossoverOffset(c) + 5, crossover.LowPassSlope);
    });
    Send(CM_MCS_LOW_PASS(DeviceId(), channel, crossover.LowPassFreq, crossover.LowPassSlope), false);
    if (Host)
        Host->MarkCurveDirty(channel);
}

void LUnitControl::SetGain(int channel, int level)
{
    if (!CheckChannel(channel))
        return;
    const auto value = static_cast<std::uint16_t>(level);
    ForEachInGroup(channel, [&](int c) { Image.SetWord(GainOffset(c), value); });
    Send(CM_MCS_GAIN(DeviceId(), channel, value), false);
}

void LUnitControl::SetDelay(int channel, int delay)
{
    if (!CheckChannel(channel))
        return;
    const auto value = static_cast<std::uint16_t>(delay);
    ForEachInGroup(channel, [&](int c) { Image.SetWord(DelayOffset(c), value); });
    Send(CM_MCS_DELAY(DeviceId(), channel, value), false);
}

void LUnitControl::SetMute(int channel, int on)
{
    if (!CheckChannel(channel))
        return;
    const int offset = MuteMaskOffset(channel);
    // One word at the given channel's offset takes each member's bit at KindBit(c); it is read
    // again on each call so earlier members' bits stay.
    ForEachInGroup(channel, [&](int c) { Image.SetWord(offset, WithBit(Image.Word(offset), KindBit(c), on != 0)); });
    Send(CM_MCS_MUTE(DeviceId(), channel, static_cast<std::uint8_t>(on)), false);
}

void LUnitControl::SetDelayUnit(int unit)
{
    Image.SetWord(ImageOffset::DelayUnit, static_cast<std::uint16_t>(unit));
    Send(CM_MCS_DELAYUNIT(DeviceId(), unit), false);
}

void LUnitControl::SetMatrix(int output, int sourceBit, bool on)
{
    if (!CheckOutput(output))
        return;
    if (sourceBit != 0 && sourceBit != 1) {
        ReportContractViolation("routing source outside 0..1");
        return;
    }
    // Matrix, mix and link writes are not spread over the link group; the whole updated word is
    // sent, not only the changed bit.
    const std::uint16_t matrix = WithBit(Image.Word(MatrixOffset(output)), sourceBit, on);
    Image.SetWord(MatrixOffset(output), matrix);
    Send(CM_MCS_MATRIX(DeviceId(), output, matrix), false);
}

void LUnitControl::SetMix(int output, int source, int level)
{
    if (!CheckOutput(output))
        return;
    if (source != 0 && source != 1) {
        ReportContractViolation("mix source outside 0..1");
        return;
    }
    const auto value = static_cast<std::uint16_t>(level);
    Image.SetWord(MixOffset(output, source), value);
    Send(CM_MCS_MIX(DeviceId(), output, source, value), false);
}

void LUnitControl::SetLink(int channel, int mask)
{
    if (!CheckChannel(channel))
        return;
    // Only the raw word is stored; groups are derived on each read, so bits that overlap a lower
    // group are kept but have no effect.
    Image.SetWord(LinkMaskOffset(channel), static_cast<std::uint16_t>(mask));
    Send(CM_MCS_CMD(DeviceId(), CmdLink, static_cast<std::uint8_t>(channel), static_cast<std::uint8_t>(mask)), true);
}

void LUnitControl::SetName(int channel, const QByteArray& name)
{
    if (!CheckChannel(channel))
        return;
    // Cut or padded with NUL to ChannelNameLength, then the command takes the name read back from
    // the image.
    QByteArray fixed = name.left(ChannelNameLength);
    fixed.append(ChannelNameLength - fixed.size(), '\0');
    Image.SetBytes(NameOffset(channel), fixed.constData(), ChannelNameLength);
    Send(CM_MCS_CHANNEL_NAME(DeviceId(), channel, GetName(channel)), true);
}

void LUnitControl::SetPeqBypassMask(int channel, int mask)
{
    if (!CheckChannel(channel))
        return;
    // Bypass masks are only stored; neither setter sends a command.
    Image.SetWord(PeqBypassOffset(channel), static_cast<std::uint16_t>(mask));
}

void LUnitControl::SetGeqBypassMask(int mask)
{
    Image.SetWord(ImageOffset::GeqBypass, static_cast<std::uint16_t>(mask));
}

// --- uploads and preset bookkeeping ---

bool LUnitControl::AcceptUploadBlock(int target, const QByteArray& payload, int& block)
{
    // Byte 0 is the block number, the rest is data written at block times UploadBlockSize; being
    // one byte it is never negative.
    if (payload.isEmpty())
        return false;
    block = PayloadByte(payload, 0);
    if (block > LastUploadBlock)
        return false; // outside the buffer: nothing stored
    // Block 0 starts a new upload for target; a block for another target clears all freshness and
    // sets target -1, so its bytes are still written but nothing is marked fresh until the next
    // block 0.
    if (block == 0) {
        UploadFresh.reset();
        UploadTarget = target;
    } else if (target != UploadTarget) {
        // A block of another upload: what was gathered can no longer be
        // trusted to belong together.
        UploadFresh.reset();
        UploadTarget = -1;
    }
    // Data beyond one block is cut; a short block leaves the rest of its bytes unmarked, so the
    // completeness check later fails.
    const int count = std::min<int>(static_cast<int>(payload.size()) - 1, UploadBlockSize);
    for (int i = 0; i < count; ++i) {
        const int at = block * UploadBlockSize + i;
        UploadBuffer[at] = PayloadByte(payload, i + 1);
        if (UploadTarget == target)
            UploadFresh.set(at);
    }
    return true;
}

namespace {
bool AllFresh(const std::bitset<UploadBufferSize>& fresh, int first, int end)
{
    for (int i = first; i < end; ++i) {
        if (!fresh.test(i))
            return false;
    }
    return true;
}
} // namespace

bool LUnitControl::AssembleUpload(const QByteArray& payload)
{
    int block = 0;
    // Only the final block of a scene upload goes on; earlier blocks just fill the buffer.
    if (!AcceptUploadBlock(SceneTarget, payload, block) || block != LastUploadBlock)
        return false;
    // Freshness and target are cleared whether or not the upload is complete, so the next upload
    // has to begin again at block 0.
    const bool complete = UploadTarget == SceneTarget && AllFresh(UploadFresh, SceneFirstByte, SceneEndByte);
    UploadFresh.reset();
    UploadTarget = -1;
    if (!complete)
        return false;
    // Only scene bytes are copied, so the image bytes before SceneFirstByte stay as they were.
    std::copy(UploadBuffer.begin() + SceneFirstByte, UploadBuffer.begin() + SceneEndByte,
              Image.Bytes.begin() + SceneFirstByte);
    return true;
}

bool LUnitControl::StorePresetUpload(int slot, const QByteArray& payload)
{
    // Slots run from 1, double as the upload target, and are kept at index slot minus 1.
    if (slot < 1 || slot > PresetSlotCount)
        return false;
    int block = 0;
    if (!AcceptUploadBlock(slot, payload, block) || block != LastUploadBlock)
        return false;
    const bool complete = UploadTarget == slot && AllFresh(UploadFresh, 0, PresetEndByte);
    UploadFresh.reset();
    UploadTarget = -1;
    if (!complete)
        return false;
    PresetSlot& target = PresetSlots[slot - 1];
    target.SlotNumber = static_cast<std::uint8_t>(slot);
    std::copy(UploadBuffer.begin(), UploadBuffer.begin() + PresetEndByte, target.Image.begin());
    return true;
}

bool LUnitControl::StoreUnitInfo(const QByteArray& payload)
{
    // Any size other than UnitInfoSize is refused and leaves UnitInfo as it was.
    if (payload.size() != UnitInfoSize)
        return false;
    for (int i = 0; i < UnitInfoSize; ++i)
        UnitInfo[i] = PayloadByte(payload, i);
    return true;
}

bool LUnitControl::StorePresetFlags(const QByteArray& payload)
{
    if (payload.size() < PresetSlotCount)
        return false;
    for (int i = 0; i < PresetSlotCount; ++i)
        PresetFlags[i] = PayloadByte(payload, i) == 0xFF ? 1 : 0;
    return true;
}

void LUnitControl::MarkPresetUsed(int index)
{
    if (index < 0 || index >= PresetSlotCount) {
        ReportContractViolation("preset index outside 0..19");
        return;
    }
    PresetFlags[index] = 1;
}

void LUnitControl::ResetPresetNames()
{
    if (!Host)
        return;
    const QString name = QStringLiteral("Default Preset");
    // The same slot is row n in the recall list and row n minus 1 in the store list.
    for (int row = 1; row <= PresetSlotCount; ++row) {
        Host->SetPresetName(PresetList::Recall, row, name);
        Host->SetPresetName(PresetList::Store, row - 1, name);
    }
}

bool LUnitControl::ShowPresetName(int row, const QByteArray& payload)
{
    // Payload byte 0 is skipped and the next DevicePresetNameLength bytes are the name; NUL bytes
    // are shown as blanks.
    if (row < 1 || row > PresetSlotCount || payload.size() < 1 + DevicePresetNameLength)
        return false;
    QByteArray bytes = payload.mid(1, DevicePresetNameLength);
    bytes.replace('\0', ' ');
    const QString name = DecodeDeviceText(bytes);
    if (Host) {
        Host->SetPresetName(PresetList::Recall, row, name);
        Host->SetPresetName(PresetList::Store, row - 1, name);
    }
    return true;
}

bool LUnitControl::ShowPresetNameReply(const QByteArray& payload)
{
    if (payload.isEmpty())
        return false;
    // The reply's first byte counts slots from 0, so byte 0 gives row 1.
    return ShowPresetName(PayloadByte(payload, 0) + 1, payload);
}

bool LUnitControl::StorePresetName(const QByteArray& name)
{
    // Bytes past PresetNameLength are ignored; a shorter name is refused and nothing is written.
    if (name.size() < ImageOffset::PresetNameLength)
        return false;
    Image.SetBytes(ImageOffset::PresetName, name.constData(), ImageOffset::PresetNameLength);
    return true;
}

// Copies the band-bypass word, the channel block from its first field up to the link mask, and the
// mute and PEQ-bypass bits; links stay and no command is sent.
void LUnitControl::CopyChannelSettings(int source, int target)
{
    if (!CheckChannel(source) || !CheckChannel(target))
        return;
    if (IsOutputChannel(source) != IsOutputChannel(target)) {
        ReportContractViolation("channel copy between different kinds");
        return;
    }
    if (source == target)
        return;
    Image.SetWord(BandBypassOffset(target), Image.Word(BandBypassOffset(source)));
    const bool output = IsOutputChannel(source);
    const int first = output ? OutputField::Crossover : InputField::Gate;
    const int end = output ? OutputField::LinkMask : InputField::LinkMask;
    std::copy(Image.Bytes.begin() + ChannelBlockOffset(source) + first, Image.Bytes.begin() + ChannelBlockOffset(source) + end,
              Image.Bytes.begin() + ChannelBlockOffset(target) + first);
    for (const int offset : {MuteMaskOffset(source), PeqBypassOffset(source)}) {
        // These words hold one bit per channel of the kind, so the source's bit is copied into the
        // target's bit of the same word.
        const bool set = (Image.Word(offset) >> KindBit(source)) & 1;
        Image.SetWord(offset, WithBit(Image.Word(offset), KindBit(target), set));
    }
}

const PresetSlot* LUnitControl::GetPresetSlot(int slot) const
{
    // Null for a slot outside 1..PresetSlotCount; otherwise a pointer into this object's own
    // slots.
    if (slot < 1 || slot > PresetSlotCount)
        return nullptr;
    return &PresetSlots[slot - 1];
}

// --- preset file body ---

QByteArray LUnitControl::SerializeImage() const
{
    // The tag, then PresetBodySize image bytes from PresetBodyFirstImageByte; LoadImageAndSend
    // takes only the body, without the tag.
    QByteArray bytes(FileTag.data(), static_cast<qsizetype>(FileTag.size()));
    bytes.append(reinterpret_cast<const char*>(Image.Bytes.data()) + PresetBodyFirstImageByte, PresetBodySize);
    return bytes;
}

bool LUnitControl::LoadImageAndSend(const QByteArray& body)
{
    // A short body is refused before anything is written; bytes past PresetBodySize are ignored.
    if (body.size() < PresetBodySize)
        return false;
    // Stored first: every value below is read back from the image.
    Image.SetBytes(PresetBodyFirstImageByte, body.constData(), PresetBodySize);
    const std::uint8_t id = DeviceId();
    // SendAlways, so the commands go out even while the host reports an update, each with
    // noCoalesce set.
    const auto send = [this](const LCmd& cmd) { SendAlways(cmd, true); };

    send(CM_MCS_PRESETNAME(id, GetPresetName()));
    for (int c = 0; c < ChannelCount; ++c) {
        send(CM_MCS_CHANNEL_NAME(id, c, GetName(c)));
        if (IsInputChannel(c)) {
            send(CM_MCS_GATE(id, c, GetGate(c)));
            for (int b = 0; b < GeqBands; ++b)
                send(CM_MCS_GEQ(id, c, b, Image.Word(GeqBandOffset(c, b))));
        } else {
            send(CM_MCS_MATRIX(id, c, Image.Word(MatrixOffset(c))));
            send(CM_MCS_MIX(id, c, 0, Image.Word(MixOffset(c, 0))));
            send(CM_MCS_MIX(id, c, 1, Image.Word(MixOffset(c, 1))));
        }
        const Crossover x = GetCrossover(c);
        send(CM_MCS_HIGH_PASS(id, c, x.HighPassFreq, x.HighPassSlope));
        send(CM_MCS_LOW_PASS(id, c, x.LowPassFreq, x.LowPassSlope));
        if (IsOutputChannel(c)) {
            send(CM_MCS_COMP(id, c, GetComp(c)));
            send(CM_MCS_LIMIT(id, c, GetLimit(c)));
        }
        send(CM_MCS_GAIN(id, c, Image.Word(GainOffset(c))));
        send(CM_MCS_POLARITY(id, c, Image.Word(PolarityOffset(c))));
        send(CM_MCS_DELAY(id, c, Image.Word(DelayOffset(c))));
        send(CM_MCS_CMD(id, CmdLink, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(Image.Word(LinkMaskOffset(c)))));
    }
    // Mutes and then equaliser bands are sent only after every channel's other settings.
    for (int c = 0; c < ChannelCount; ++c)
        send(CM_MCS_MUTE(id, c, IsMuted(c) ? 1 : 0));
    for (int c = 0; c < ChannelCount; ++c) {
        for (int b = 0; b < PeqBandCount(c); ++b)
            send(CM_MCS_PEQ(id, c, b, GetPeqBand(c, b), IsBandBypassed(c, b) ? 1 : 0));
    }
    return true;
}

} // namespace marlo
