/*
 * Builds and parses the processor's command frames. An LCmd carries an id, a code and a payload;
 * each CM_MCS_ subclass appends its parameters to the payload in wire order. EncodeFrame wraps a
 * payload in start bytes, a sender byte, the id, a length byte (payload + 1), the code, end bytes
 * and an XOR check byte, so a frame is length byte + 8 bytes long. The receiving constructor
 * reverses that layout and marks the command Valid only when the size and the start and end
 * markers agree.
 */
#include "model/LCmd.h"

namespace marlo {

namespace {
constexpr std::uint8_t FrameStart0 = 0x10;
constexpr std::uint8_t FrameStart1 = 0x02;
constexpr std::uint8_t FrameEnd0 = 0x10;
constexpr std::uint8_t FrameEnd1 = 0x03;

std::uint8_t At(const QByteArray& bytes, qsizetype i) { return static_cast<std::uint8_t>(bytes[i]); }
} // namespace

LCmd::LCmd(const QByteArray& received, FrameMode mode)
{
    if (mode == FrameMode::PayloadOnly) {
        Payload = received;
        return;
    }
    // From here on only Framed mode can succeed: any other mode, or empty input, leaves the
    // command invalid.
    Valid = false;
    if (mode != FrameMode::Framed || received.isEmpty())
        return;
    // A bad frame keeps its first byte as code so that it can never pass as a
    // reply the dispatcher acts on by accident of an unset field.
    Code = At(received, 0);
    const qsizetype size = received.size();
    if (size < MinFrameLength)
        return;
    const int len = At(received, 4);
    // The length byte counts the code plus the payload, so it must be at least 1, and the whole
    // frame must be exactly that plus the overhead. Trailing or missing bytes reject the frame.
    if (len < 1 || size != len + FrameOverhead)
        return;
    // The markers are checked here, but the final check byte is not: a frame whose XOR is wrong
    // still parses.
    if (At(received, 0) != FrameStart0 || At(received, 1) != FrameStart1 || At(received, size - 2) != FrameEnd1
        || At(received, size - 3) != FrameEnd0)
        return;
    // Byte 2 is the sender slot, which EncodeFrame fills with 0 for the computer, so a parsed
    // reply's Id is the sender's.
    Id = At(received, 2);
    Code = At(received, 5);
    // The payload is the len - 1 bytes after the code, which stops just before the end markers.
    Payload = received.mid(6, len - 1);
    Valid = true;
}

void LCmd::AppendFixed(const QByteArray& bytes, int size, char pad)
{
    // The bytes are cut or padded to exactly size: "AB" with size 4 and pad '\0' gives AB 00 00,
    // and a 20-byte name with size 14 keeps its first 14 bytes.
    QByteArray fixed = bytes.left(size);
    if (fixed.size() < size)
        fixed.append(size - fixed.size(), pad);
    Payload.append(fixed);
}

QByteArray EncodeFrame(const LCmd& cmd, FrameMode mode)
{
    const QByteArray& payload = cmd.GetPayload();
    if (mode == FrameMode::PayloadOnly)
        return payload;
    // An oversized payload, or an unknown mode, gives an empty frame rather than a length byte
    // that has wrapped around.
    if (mode != FrameMode::Framed || payload.size() > MaxPayloadLength)
        return {};
    QByteArray frame;
    frame.reserve(payload.size() + FrameOverhead + 1);
    frame.append(static_cast<char>(FrameStart0));
    frame.append(static_cast<char>(FrameStart1));
    frame.append('\0'); // source: the computer
    frame.append(static_cast<char>(cmd.GetId()));
    frame.append(static_cast<char>(payload.size() + 1));
    frame.append(static_cast<char>(cmd.GetCode()));
    frame.append(payload);
    frame.append(static_cast<char>(FrameEnd0));
    frame.append(static_cast<char>(FrameEnd1));
    // The XOR covers every byte from the first start byte through the end markers, which matches
    // what CheckByteMatches tests on the receiving side.
    std::uint8_t check = 0;
    for (char c : std::as_const(frame))
        check ^= static_cast<std::uint8_t>(c);
    frame.append(static_cast<char>(check));
    return frame;
}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t id, std::uint8_t code) : LCmd(id, code) {}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint8_t b0) : LCmd(id, code)
{
    AppendByte(b0);
}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint8_t b0, std::uint8_t b1) : LCmd(id, code)
{
    AppendByte(b0);
    AppendByte(b1);
}

CM_MCS_MCU_RESET::CM_MCS_MCU_RESET(std::uint8_t id) : LCmd(id, CmdMcuReset) {}

CM_MCS_DELAYUNIT::CM_MCS_DELAYUNIT(std::uint8_t id, int unit) : LCmd(id, CmdDelayUnit)
{
    AppendByte(unit);
}

CM_MCS_READ_EEPROM::CM_MCS_READ_EEPROM(std::uint8_t id, std::uint16_t address, std::uint8_t count)
    : LCmd(id, CmdReadEeprom)
{
    AppendWord(address);
    AppendByte(count);
}

CM_MCS_WRITE_EEPROM::CM_MCS_WRITE_EEPROM(std::uint8_t id, std::uint16_t address, std::uint8_t count,
                                         const QByteArray& data)
    : LCmd(id, CmdWriteEeprom)
{
    AppendWord(address);
    AppendByte(count);
    // data is cut or padded with zeros to count bytes, so the payload always holds as many data
    // bytes as the count byte announces.
    AppendFixed(data, count, '\0');
}

CM_MCS_DOWNLOAD::CM_MCS_DOWNLOAD(std::uint8_t id, std::uint8_t recordIndex, std::uint8_t block, int dataLength,
                                 const QByteArray& data)
    : LCmd(id, CmdDownload)
{
    // The block goes before the record index on the wire, the reverse of the parameter order; a
    // negative dataLength appends no data bytes.
    AppendByte(block);
    AppendByte(recordIndex);
    AppendFixed(data, dataLength < 0 ? 0 : dataLength, '\0');
}

CM_MCS_PRESETNAME::CM_MCS_PRESETNAME(std::uint8_t id, const QByteArray& name) : LCmd(id, CmdPresetName)
{
    // Same width and pad as EncodePresetName, so an already encoded preset name passes through
    // unchanged.
    AppendFixed(name, 14, ' ');
}

CM_MCS_PASS_SUBMIT::CM_MCS_PASS_SUBMIT(std::uint8_t id, std::uint8_t lockKind, const QByteArray& password)
    : LCmd(id, CmdPassSubmit)
{
    AppendByte(lockKind);
    // The password field has a fixed width: a shorter password is zero-padded and a longer one is
    // cut.
    AppendFixed(password, PasswordLength, '\0');
}

CM_MCS_SET_LOCK::CM_MCS_SET_LOCK(std::uint8_t id, const QByteArray& password) : LCmd(id, CmdSetLock)
{
    AppendFixed(password, PasswordLength, '\0');
}

CM_MCS_COMP::CM_MCS_COMP(std::uint8_t id, int channel, const CompParams& comp) : LCmd(id, CmdComp)
{
    AppendByte(channel);
    // The append order is the payload layout: ratio, attack, release, knee, threshold. Reordering
    // these lines changes what the processor reads.
    AppendWord(comp.Ratio);
    AppendWord(comp.Attack);
    AppendWord(comp.Release);
    AppendWord(comp.Knee);
    AppendWord(comp.Threshold);
}

CM_MCS_LOW_PASS::CM_MCS_LOW_PASS(std::uint8_t id, int channel, std::uint16_t frequency, std::uint8_t slope)
    : LCmd(id, CmdLowPass)
{
    AppendByte(channel);
    AppendWord(frequency);
    AppendByte(slope);
}

CM_MCS_HIGH_PASS::CM_MCS_HIGH_PASS(std::uint8_t id, int channel, std::uint16_t frequency, std::uint8_t slope)
    : LCmd(id, CmdHighPass)
{
    AppendByte(channel);
    AppendWord(frequency);
    AppendByte(slope);
}

CM_MCS_PEQ::CM_MCS_PEQ(std::uint8_t id, int channel, int band, const PeqBand& peq, std::uint8_t bypass)
    : LCmd(id, CmdPeq)
{
    AppendByte(channel);
    AppendByte(band);
    // After channel and band: gain and frequency as words, then Q, type and the bypass flag as
    // single bytes.
    AppendWord(peq.BandGain);
    AppendWord(peq.BandFreq);
    AppendByte(peq.BandQ);
    AppendByte(peq.BandType);
    AppendByte(bypass);
}

CM_MCS_GAIN::CM_MCS_GAIN(std::uint8_t id, int channel, std::uint16_t level) : LCmd(id, CmdGain)
{
    AppendByte(channel);
    AppendWord(level);
}

CM_MCS_MUTE::CM_MCS_MUTE(std::uint8_t id, int channel, std::uint8_t on) : LCmd(id, CmdMute)
{
    AppendByte(channel);
    AppendByte(on);
}

CM_MCS_POLARITY::CM_MCS_POLARITY(std::uint8_t id, int channel, int inverted) : LCmd(id, CmdPolarity)
{
    AppendByte(channel);
    // Any non-zero value is sent as 1, so only 0 and 1 ever reach the wire.
    AppendByte(inverted != 0 ? 1 : 0);
}

CM_MCS_DELAY::CM_MCS_DELAY(std::uint8_t id, int channel, std::uint16_t delay) : LCmd(id, CmdDelay)
{
    AppendByte(channel);
    AppendWord(delay);
}

CM_MCS_WORK_MODE::CM_MCS_WORK_MODE(std::uint8_t id, int mode, int sineIndex) : LCmd(id, CmdWorkMode)
{
    AppendByte(mode);
    AppendByte(sineIndex);
}

CM_MCS_MATRIX::CM_MCS_MATRIX(std::uint8_t id, int channel, std::uint16_t mask) : LCmd(id, CmdMatrix)
{
    AppendByte(channel);
    AppendByte(mask);
}

CM_MCS_CHANNEL_NAME::CM_MCS_CHANNEL_NAME(std::uint8_t id, int channel, const QByteArray& name)
    : LCmd(id, CmdChannelName)
{
    AppendByte(channel);
    // Eight bytes padded with NUL, the same layout EncodeChannelName produces.
    AppendFixed(name, 8, '\0');
}

CM_MCS_GATE::CM_MCS_GATE(std::uint8_t id, int channel, const GateParams& gate) : LCmd(id, CmdGate)
{
    AppendByte(channel);
    // Gate order on the wire is attack, release, hold, threshold, each written as a word.
    AppendWord(gate.Attack);
    AppendWord(gate.Release);
    AppendWord(gate.Hold);
    AppendWord(gate.Threshold);
}

CM_MCS_LIMIT::CM_MCS_LIMIT(std::uint8_t id, int channel, const LimitParams& limit) : LCmd(id, CmdLimit)
{
    AppendByte(channel);
    // Limiter order is attack, release, knee, threshold; unlike the compressor it has no ratio
    // field.
    AppendWord(limit.Attack);
    AppendWord(limit.Release);
    AppendWord(limit.Knee);
    AppendWord(limit.Threshold);
}

CM_MCS_MIX::CM_MCS_MIX(std::uint8_t id, int channel, int source, std::uint16_t level) : LCmd(id, CmdMix)
{
    AppendByte(channel);
    // One byte for the source index, followed by the mix level as a word.
    AppendByte(source);
    AppendWord(level);
}

CM_MCS_GEQ::CM_MCS_GEQ(std::uint8_t id, int channel, int band, std::uint16_t gain) : LCmd(id, CmdGeq)
{
    AppendByte(channel);
    // The band index is written as one byte, followed by the gain as a word.
    AppendByte(band);
    AppendWord(gain);
}

} // namespace marlo
