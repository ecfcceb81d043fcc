/*
 * Lays out the processor's 724-byte parameter image as named byte offsets and gives bounds-checked
 * little-endian access to it. ImageOffset places the top-level regions, InputField and OutputField
 * place fields inside one channel's block, and the *Offset helpers add the two so callers name a
 * channel and a field instead of doing arithmetic. The static_asserts chain every region and field
 * end to end, so resizing one field without moving its neighbours stops the build. ParameterImage
 * reads and writes typed records at those offsets, and DefaultImage is built through it at compile
 * time.
 */
#pragma once

#include "model/ParameterRecords.h"

#include <array>
#include <cstdint>

namespace marlo {

// The processor's parameter image: 724 bytes, 16-bit values low byte first.
// The same bytes travel on the wire (15 blocks of 50) and fill both file
// formats, so it is kept as a byte array with named offsets rather than a
// struct whose padding and byte order the compiler would choose.
inline constexpr int ImageSize = 724;

namespace ImageOffset {
// Top-level map: byte 0 marker, 1 reserved, 2..15 preset name, 16..295 the two input blocks,
// 296..695 the four output blocks, then fourteen single words from 696 to 723.
inline constexpr int UsedMarker = 0;
inline constexpr int Reserved1 = 1;
inline constexpr int PresetName = 2;
inline constexpr int PresetNameLength = 14;
inline constexpr int Inputs = 16;
inline constexpr int InputBlockSize = 140;
inline constexpr int Outputs = 296;
inline constexpr int OutputBlockSize = 100;
inline constexpr int InputMuteMask = 696;
inline constexpr int OutputMuteMask = 698;
// Base for BandBypassOffset: the word at 700 + 2 × channel, so 700 and 702 for the inputs (the
// same bytes as InputBandBypass) and 704..711 for the outputs.
inline constexpr int BandBypass = 700; // one word per ChannelIndex
inline constexpr int InputBandBypass = 700;
inline constexpr int OutputBandBypass = 704;
// Bytes from 712 onward lie past the preset file body, which ends at image byte 711, so work mode
// through GEQ bypass are not carried in a preset file.
inline constexpr int WorkMode = 712;
inline constexpr int SineFrequency = 714;
inline constexpr int DelayUnit = 716;
inline constexpr int InputPeqBypass = 718;
inline constexpr int OutputPeqBypass = 720;
inline constexpr int GeqBypass = 722;
} // namespace ImageOffset

// Offsets inside an InputBlock.
namespace InputField {
// Input block, 140 bytes: name 0..7, gate 8..15 as four words, 31 GEQ words 16..77, eight 6-byte
// PEQ bands 78..125, crossover 126..131, then gain, polarity, delay and link mask as one word
// each.
inline constexpr int Name = 0;
inline constexpr int Gate = 8;
inline constexpr int Geq = 16;
inline constexpr int Peq = 78;
inline constexpr int Crossover = 126;
inline constexpr int Gain = 132;
inline constexpr int Polarity = 134;
inline constexpr int Delay = 136;
inline constexpr int LinkMask = 138;
} // namespace InputField

// Offsets inside an OutputBlock.
namespace OutputField {
// Output block, 100 bytes: name 0..7, matrix word at 8, two mix words 10..13 (source 0 and 1),
// crossover 14..19, nine PEQ bands 20..73, compressor 74..83 as five words, limiter 84..91 as
// four, then gain, polarity, delay and link mask words.
inline constexpr int Name = 0;
inline constexpr int Matrix = 8;
inline constexpr int Mix = 10;
inline constexpr int Crossover = 14;
inline constexpr int Peq = 20;
inline constexpr int Comp = 74;
inline constexpr int Limit = 84;
inline constexpr int Gain = 92;
inline constexpr int Polarity = 94;
inline constexpr int Delay = 96;
inline constexpr int LinkMask = 98;
} // namespace OutputField

// A PEQ band and a crossover each take two words followed by two single bytes, matching
// ReadPeqBand and ReadCrossover.
inline constexpr int ChannelNameLength = 8;
inline constexpr int PeqBandSize = 6;
inline constexpr int CrossoverSize = 6;

// Each assert states that one region or field ends exactly where the next begins, so the layout
// has no gaps or overlaps and closes at 724.
static_assert(ImageOffset::PresetName + ImageOffset::PresetNameLength == ImageOffset::Inputs);
static_assert(ImageOffset::Inputs + InputCount * ImageOffset::InputBlockSize == ImageOffset::Outputs);
static_assert(ImageOffset::Outputs + OutputCount * ImageOffset::OutputBlockSize == ImageOffset::InputMuteMask);
static_assert(ImageOffset::InputBandBypass + 2 * InputCount == ImageOffset::OutputBandBypass);
static_assert(ImageOffset::OutputBandBypass + 2 * OutputCount == ImageOffset::WorkMode);
static_assert(ImageOffset::GeqBypass + 2 == ImageSize);
static_assert(InputField::Gate + 8 == InputField::Geq);
static_assert(InputField::Geq + 2 * GeqBands == InputField::Peq);
static_assert(InputField::Peq + PeqBandSize * InputPeqBands == InputField::Crossover);
static_assert(InputField::Crossover + CrossoverSize == InputField::Gain);
static_assert(InputField::LinkMask + 2 == ImageOffset::InputBlockSize);
static_assert(OutputField::Mix + 4 == OutputField::Crossover);
static_assert(OutputField::Crossover + CrossoverSize == OutputField::Peq);
static_assert(OutputField::Peq + PeqBandSize * OutputPeqBands == OutputField::Comp);
static_assert(OutputField::Comp + 10 == OutputField::Limit);
static_assert(OutputField::Limit + 8 == OutputField::Gain);
static_assert(OutputField::LinkMask + 2 == ImageOffset::OutputBlockSize);

// Low byte first: bytes 0x18 0x01 give 0x0118, which is 280. Two readable bytes are assumed;
// ParameterImage checks that through InRange before calling.
constexpr std::uint16_t ReadLE16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
// Writing 280 stores 0x18 then 0x01, the inverse of ReadLE16.
constexpr void WriteLE16(std::uint8_t* p, std::uint16_t value)
{
    p[0] = static_cast<std::uint8_t>(value & 0xFF);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

// Start of a channel's block; callers check the channel first.
constexpr int ChannelBlockOffset(int channel)
{
    // Channels 0 and 1 start at 16 and 156; channels 2..5 at 296, 396, 496 and 596. Nothing is
    // checked here: a negative number takes the input branch and gives an offset below 16.
    return channel < InputCount ? ImageOffset::Inputs + channel * ImageOffset::InputBlockSize
                                : ImageOffset::Outputs + (channel - InputCount) * ImageOffset::OutputBlockSize;
}
// Offsets of the fields both kinds have, for a valid channel.
constexpr int NameOffset(int c) { return ChannelBlockOffset(c) + (IsOutputChannel(c) ? OutputField::Name : InputField::Name); }
// Each helper picks the field offset by kind and adds the block start; GainOffset(4) is 496 + 92 =
// 588.
constexpr int GainOffset(int c) { return ChannelBlockOffset(c) + (IsOutputChannel(c) ? OutputField::Gain : InputField::Gain); }
constexpr int PolarityOffset(int c) { return ChannelBlockOffset(c) + (IsOutputChannel(c) ? OutputField::Polarity : InputField::Polarity); }
constexpr int DelayOffset(int c) { return ChannelBlockOffset(c) + (IsOutputChannel(c) ? OutputField::Delay : InputField::Delay); }
constexpr int LinkMaskOffset(int c) { return ChannelBlockOffset(c) + (IsOutputChannel(c) ? OutputField::LinkMask : InputField::LinkMask); }
constexpr int CrossoverOffset(int c) { return ChannelBlockOffset(c) + (IsOutputChannel(c) ? OutputField::Crossover : InputField::Crossover); }
// The band must be below PeqBandCount(c): band 8 on an input would give 78 + 48 = 126, the start
// of its crossover.
constexpr int PeqBandOffset(int c, int band) { return ChannelBlockOffset(c) + (IsOutputChannel(c) ? OutputField::Peq : InputField::Peq) + band * PeqBandSize; }
// Indexed by the whole ChannelIndex, unlike the mute and PEQ-bypass words, which hold one word per
// kind with the channel at its KindBit.
constexpr int BandBypassOffset(int c) { return ImageOffset::BandBypass + 2 * c; }
constexpr int MuteMaskOffset(int c) { return IsOutputChannel(c) ? ImageOffset::OutputMuteMask : ImageOffset::InputMuteMask; }
constexpr int PeqBypassOffset(int c) { return IsOutputChannel(c) ? ImageOffset::OutputPeqBypass : ImageOffset::InputPeqBypass; }
// Input-only; band 0..30, band n at block offset 16 + 2n.
constexpr int GeqBandOffset(int input, int band) { return ChannelBlockOffset(input) + InputField::Geq + 2 * band; }
constexpr int GateOffset(int input) { return ChannelBlockOffset(input) + InputField::Gate; }
// Output-only helpers; MixOffset takes source 0 or 1.
constexpr int MatrixOffset(int output) { return ChannelBlockOffset(output) + OutputField::Matrix; }
constexpr int MixOffset(int output, int source) { return ChannelBlockOffset(output) + OutputField::Mix + 2 * source; }
constexpr int CompOffset(int output) { return ChannelBlockOffset(output) + OutputField::Comp; }
constexpr int LimitOffset(int output) { return ChannelBlockOffset(output) + OutputField::Limit; }

// Spot checks against hand-computed offsets, e.g. PeqBandOffset(5, 8) = 596 + 20 + 8 × 6 = 664 and
// BandBypassOffset(3) = 700 + 6 = 706.
static_assert(GainOffset(0) == 148 && GainOffset(5) == 688);
static_assert(LinkMaskOffset(1) == 294 && LinkMaskOffset(5) == 694);
static_assert(PeqBandOffset(5, 8) == 664 && PeqBandOffset(0, 0) == 94);
static_assert(CompOffset(2) == 370 && LimitOffset(2) == 380 && BandBypassOffset(3) == 706);

// The bytes with typed access. Every access checks its offset: a read
// outside the image gives 0, a write outside it is dropped.
struct ParameterImage {
    // Zero-initialised, so any byte no writer touches reads 0, and a channel name shorter than 8
    // bytes is NUL-padded by this alone.
    std::array<std::uint8_t, ImageSize> Bytes{};

    // An out-of-range read gives 0 rather than failing, so a caller cannot tell a stored 0 from a
    // bad offset.
    constexpr std::uint8_t Byte(int offset) const { return InRange(offset, 1) ? Bytes[offset] : 0; }
    constexpr void SetByte(int offset, std::uint8_t value)
    {
        if (InRange(offset, 1))
            Bytes[offset] = value;
    }
    // Word(722) reads the last word; Word(723) would need byte 724 and gives 0.
    constexpr std::uint16_t Word(int offset) const { return InRange(offset, 2) ? ReadLE16(&Bytes[offset]) : 0; }
    // A word write outside the image is dropped whole; it is never half-written.
    constexpr void SetWord(int offset, std::uint16_t value)
    {
        if (InRange(offset, 2))
            WriteLE16(&Bytes[offset], value);
    }
    // Copies exactly size bytes, NULs included; data must hold that many readable bytes. Each byte
    // is checked on its own, so a copy straddling the end keeps its leading part.
    constexpr void SetBytes(int offset, const char* data, int size)
    {
        for (int i = 0; i < size; ++i)
            SetByte(offset + i, static_cast<std::uint8_t>(data[i]));
    }

    constexpr PeqBand ReadPeqBand(int offset) const
    {
        // Fields in PeqBand's declaration order (gain, frequency, Q, type) at the same offsets
        // WritePeqBand uses, so a write then a read returns the same band.
        return {Word(offset), Word(offset + 2), Byte(offset + 4), Byte(offset + 5)};
    }
    constexpr void WritePeqBand(int offset, const PeqBand& b)
    {
        SetWord(offset, b.BandGain);
        SetWord(offset + 2, b.BandFreq);
        SetByte(offset + 4, b.BandQ);
        SetByte(offset + 5, b.BandType);
    }
    constexpr Crossover ReadCrossover(int offset) const
    {
        return {Word(offset), Word(offset + 2), Byte(offset + 4), Byte(offset + 5)};
    }
    constexpr void WriteCrossover(int offset, const Crossover& x)
    {
        SetWord(offset, x.HighPassFreq);
        SetWord(offset + 2, x.LowPassFreq);
        SetByte(offset + 4, x.HighPassSlope);
        SetByte(offset + 5, x.LowPassSlope);
    }
    // Gate words in order attack, release, hold, threshold; the limiter also takes four words but
    // orders them attack, release, knee, threshold.
    constexpr GateParams ReadGate(int offset) const
    {
        return {Word(offset), Word(offset + 2), Word(offset + 4), Word(offset + 6)};
    }
    constexpr void WriteGate(int offset, const GateParams& g)
    {
        SetWord(offset, g.Attack);
        SetWord(offset + 2, g.Release);
        SetWord(offset + 4, g.Hold);
        SetWord(offset + 6, g.Threshold);
    }
    constexpr CompParams ReadComp(int offset) const
    {
        return {Word(offset), Word(offset + 2), Word(offset + 4), Word(offset + 6), Word(offset + 8)};
    }
    constexpr void WriteComp(int offset, const CompParams& c)
    {
        SetWord(offset, c.Ratio);
        SetWord(offset + 2, c.Attack);
        SetWord(offset + 4, c.Release);
        SetWord(offset + 6, c.Knee);
        SetWord(offset + 8, c.Threshold);
    }
    constexpr LimitParams ReadLimit(int offset) const
    {
        return {Word(offset), Word(offset + 2), Word(offset + 4), Word(offset + 6)};
    }
    constexpr void WriteLimit(int offset, const LimitParams& l)
    {
        SetWord(offset, l.Attack);
        SetWord(offset + 2, l.Release);
        SetWord(offset + 4, l.Knee);
        SetWord(offset + 6, l.Threshold);
    }

    // Compares all 724 bytes, including the marker, reserved byte and name padding.
    friend bool operator==(const ParameterImage&, const ParameterImage&) = default;

private:
    // offset + size <= 724 keeps the whole access inside; size is 1 or 2 here.
    static constexpr bool InRange(int offset, int size) { return offset >= 0 && offset + size <= ImageSize; }
};

namespace detail {
// Builds the default image in a constant expression; every write goes through the checked setters,
// so a bad offset here is dropped rather than stopping the build.
constexpr ParameterImage MakeDefaultImage()
{
    ParameterImage image;
    // "Default Preset" is exactly 14 characters, so it fills the name field with no padding and no
    // NUL.
    image.SetBytes(ImageOffset::PresetName, "Default Preset", ImageOffset::PresetNameLength);
    constexpr int inputFreqs[InputPeqBands] = {41, 71, 101, 140, 170, 200, 240, 270};
    constexpr int outputFreqs[OutputPeqBands] = {31, 63, 95, 127, 158, 190, 222, 253, 285};
    const char* names[ChannelCount] = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"};
    constexpr int outputMatrix[OutputCount] = {1, 2, 1, 2};
    for (int c = 0; c < ChannelCount; ++c) {
        const char* name = names[c];
        int length = 0;
        // Length counted by hand; only the characters are copied, the zeroed bytes after them
        // supply the padding.
        while (name[length] != '\0')
            ++length;
        image.SetBytes(NameOffset(c), name, length);
        // Both slopes start at 0, high-pass frequency at 0 and low-pass frequency at 300.
        image.WriteCrossover(CrossoverOffset(c), Crossover{0, 300, 0, 0});
        for (int b = 0; b < PeqBandCount(c); ++b) {
            const int freq = IsOutputChannel(c) ? outputFreqs[b] : inputFreqs[b];
            image.WritePeqBand(PeqBandOffset(c, b), PeqBand{120, static_cast<std::uint16_t>(freq), 35, 0});
        }
        image.SetWord(GainOffset(c), 280);
        // Each channel starts linked only to itself: InA 1, InB 2, Out1..Out4 1, 2, 4, 8, so every
        // channel leads a group of one.
        image.SetWord(LinkMaskOffset(c), static_cast<std::uint16_t>(1u << KindBit(c)));
        if (IsInputChannel(c)) {
            image.WriteGate(GateOffset(c), GateParams{0, 99, 99, 0});
            for (int b = 0; b < GeqBands; ++b)
                image.SetWord(GeqBandOffset(c, b), 120);
        } else {
            // Out1 and Out3 take matrix 1, Out2 and Out4 take 2.
            image.SetWord(MatrixOffset(c), static_cast<std::uint16_t>(outputMatrix[c - InputCount]));
            image.SetWord(MixOffset(c, 0), 280);
            image.SetWord(MixOffset(c, 1), 280);
            image.WriteComp(CompOffset(c), CompParams{0, 49, 499, 0, 220});
            image.WriteLimit(LimitOffset(c), LimitParams{49, 499, 0, 220});
        }
    }
    // Mute masks, polarity, delay, every bypass word, work mode, sine frequency and delay unit are
    // never written and stay 0.
    return image;
}
} // namespace detail

// The image a new model starts from and the resets read.
inline constexpr ParameterImage DefaultImage = detail::MakeDefaultImage();

} // namespace marlo
