#pragma once

#include "model/LUnitHost.h"
#include "model/ParameterImage.h"

#include <QByteArray>

#include <array>
#include <bitset>
#include <cstdint>

namespace marlo {

inline constexpr int PresetSlotCount = 20;
inline constexpr int UnitInfoSize = 18;
inline constexpr int UploadBlockCount = 15;
inline constexpr int UploadBlockSize = 50;
inline constexpr int UploadBufferSize = UploadBlockCount * UploadBlockSize;
inline constexpr int PresetSlotImageBytes = 722; // image bytes 0..721

// One preset as read from the processor: its slot number, then image bytes
// 0..721 (the GEQ bypass word is not part of a stored preset).
struct PresetSlot {
    std::uint8_t SlotNumber = 0;
    std::array<std::uint8_t, PresetSlotImageBytes> Image{};
};

// The editor's model of the processor: the current parameter image, the
// preset bookkeeping and the copies of stored presets. Every edit goes
// through a setter, which stores the value into the edited channel's link
// group and sends one record for the edited channel through the host.
//
// Channels, bands and kinds outside the image are ignored (and reported
// through ReportContractViolation); nothing outside the 724 bytes is read
// or written.
class LUnitControl {
public:
    explicit LUnitControl(LUnitHost* host = nullptr);
    void SetHost(LUnitHost* host) { Host = host; }

    void LoadDefaults();
    const ParameterImage& GetImage() const { return Image; }
    // Replaces the image as it stands, sending nothing.
    void SetImage(const ParameterImage& image) { Image = image; }

    // --- getters ---
    int GetGain(int channel) const;
    int GetDelay(int channel) const;
    bool GetPolarity(int channel) const;
    bool IsMuted(int channel) const;
    bool IsBandBypassed(int channel, int band) const;
    PeqBand GetPeqBand(int channel, int band) const;
    PeqBand GetDefaultPeqBand(int channel, int band) const;
    int GetGeqBand(int input, int band) const;
    int GetDefaultGeqBand(int input, int band) const;
    GateParams GetGate(int input) const;
    CompParams GetComp(int output) const;
    LimitParams GetLimit(int output) const;
    Crossover GetCrossover(int channel) const;
    // 8 bytes, NUL-padded; an 8-character name has no NUL.
    QByteArray GetName(int channel) const;
    int GetLink(int channel) const;
    int GetMatrix(int output) const;
    int GetMix(int output, int source) const;
    int GetPeqBypassMask(int channel) const;
    int GetGeqBypassMask() const;
    int GetDelayUnit() const;
    int GetWorkMode() const;
    int GetSineFrequency() const;
    // 14 bytes, blank-padded.
    QByteArray GetPresetName() const;
    bool IsPresetUsed(int index) const;

    // A channel's link mask as the editors read it, display and edits alike.
    // The link dialog only makes masks in which a member holds 0 and a
    // leader names itself and channels to its right, but a preset file or
    // the processor can hand over anything. Such masks are read one way:
    // the channels of a kind are taken in ascending order; one that a lower
    // leader names is that leader's member (0), whatever its own word says;
    // any other channel leads: its own bit and the bits above it that no
    // lower leader has taken. Valid masks read as they stand. The image
    // keeps what it holds until the link dialog stores new masks.
    int GetEffectiveLink(int channel) const;
    // The link group of a channel as a mask of its kind's bits: the
    // effective mask of the channel when it leads or stands alone, else that
    // of its leader.
    int GetLinkGroupMask(int channel) const;
    // The channel that leads the group (the channel itself when it follows
    // nobody); -1 for a channel outside the image.
    int GetLinkLeader(int channel) const;

    // --- setters: store into the group, then send unless updating ---
    void SetComp(int output, const CompParams& comp);
    void SetLimit(int output, const LimitParams& limit);
    void SetGate(int input, const GateParams& gate);
    void SetPolarity(int channel, int inverted);
    void SetPeq(int channel, int band, const PeqBand& peq, int bypass);
    void SetGeq(int input, int band, int gain);
    void SetHighPass(int channel, int frequency, int slope);
    void SetLowPass(int channel, const Crossover& crossover);
    void SetGain(int channel, int level);
    void SetDelay(int channel, int delay);
    void SetMute(int channel, int on);
    void SetDelayUnit(int unit);
    // Single-channel setters.
    void SetMatrix(int output, int sourceBit, bool on);
    void SetMix(int output, int source, int level);
    void SetLink(int channel, int mask);
    void SetName(int channel, const QByteArray& name);
    // Store only; the callers send their own command.
    void SetPeqBypassMask(int channel, int mask);
    void SetGeqBypassMask(int mask);

    // --- processor replies and preset bookkeeping ---
    // One scene block. Returns true when this block completed the upload and
    // the image was replaced. The image is only replaced when every byte it
    // takes arrived in this upload (which starts with block 0).
    bool AssembleUpload(const QByteArray& payload);
    // One block of stored preset n (1..20); true when slot n was filled.
    bool StorePresetUpload(int slot, const QByteArray& payload);
    // Exactly 18 bytes, else nothing is stored.
    bool StoreUnitInfo(const QByteArray& payload);
    bool StorePresetFlags(const QByteArray& payload);
    void MarkPresetUsed(int index);
    void ResetPresetNames();
    // Preset-name reply shown in recall row `row` (1..20) and store row
    // row - 1. A payload shorter than 15 bytes or a row outside 1..20 is
    // ignored.
    bool ShowPresetName(int row, const QByteArray& payload);
    // The preset-name reply as the dispatcher gets it: the row comes from its
    // index byte.
    bool ShowPresetNameReply(const QByteArray& payload);
    bool StorePresetName(const QByteArray& name);
    // Offline channel copy within one kind; channels of different kinds are
    // left alone.
    void CopyChannelSettings(int source, int target);

    const std::array<std::uint8_t, PresetSlotCount>& GetPresetFlags() const { return PresetFlags; }
    const std::array<std::uint8_t, UnitInfoSize>& GetUnitInfo() const { return UnitInfo; }
    // Slot 1..20; nullptr for any other number.
    const PresetSlot* GetPresetSlot(int slot) const;

    // --- preset file body and replay ---
    // File tag followed by image bytes 2..711 (726 bytes).
    QByteArray SerializeImage() const;
    // Stores the 710 body bytes in file order and sends every parameter as
    // its own command (185 of them). Returns false, storing and sending
    // nothing, when fewer than 710 bytes are given.
    bool LoadImageAndSend(const QByteArray& body);

private:
    bool CheckChannel(int channel) const;
    bool CheckInput(int input) const;
    bool CheckOutput(int output) const;
    bool CheckBand(int channel, int band) const;
    // Calls store(c) for every channel of the edited channel's group.
    template <typename Store>
    void ForEachInGroup(int channel, Store store);
    void Send(const LCmd& cmd, bool noCoalesce);
    void SendAlways(const LCmd& cmd, bool noCoalesce);
    std::uint8_t DeviceId() const;
    bool AcceptUploadBlock(int target, const QByteArray& payload, int& block);

    LUnitHost* Host = nullptr;
    ParameterImage Image;
    std::array<std::uint8_t, PresetSlotCount> PresetFlags{};
    std::array<std::uint8_t, UnitInfoSize> UnitInfo{};
    std::array<std::uint8_t, UploadBufferSize> UploadBuffer{};
    std::array<PresetSlot, PresetSlotCount> PresetSlots{};
    // Which upload bytes arrived in the current upload, and for which
    // target (0 the scene, n preset slot n).
    std::bitset<UploadBufferSize> UploadFresh;
    int UploadTarget = -1;
};

} // namespace marlo
