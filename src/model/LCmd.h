#pragma once

#include "model/CommandCodes.h"
#include "model/ParameterRecords.h"

#include <QByteArray>
#include <cstdint>

namespace marlo {

// How a command is laid out as bytes: the payload alone, or the whole frame
// 10 02 src dst LEN code payload 10 03 check.
enum class FrameMode : int { PayloadOnly = 0, Framed = 1 };

inline constexpr int MaxPayloadLength = 254; // LEN is one byte and counts the code
inline constexpr int MinFrameLength = 9;
inline constexpr int FrameOverhead = 8;      // frame length = LEN + 8

// One command: device ID, command code and payload bytes. Requests are built
// through the CM_MCS_ records below; replies through the receiving
// constructor, which reports whether the frame was well formed.
class LCmd {
public:
    LCmd() = default;
    LCmd(std::uint8_t id, std::uint8_t code) : Id(id), Code(code) {}
    // Parses one received frame (Framed) or keeps all bytes as payload
    // (PayloadOnly). A frame that is too short, whose length disagrees with
    // its LEN byte, or whose start and end markers are wrong is not valid:
    // it carries Id 0 and is to be dropped by the caller.
    LCmd(const QByteArray& received, FrameMode mode);
    virtual ~LCmd() = default;
    LCmd(const LCmd&) = default;
    LCmd& operator=(const LCmd&) = default;

    std::uint8_t GetId() const { return Id; }
    std::uint8_t GetCode() const { return Code; }
    const QByteArray& GetPayload() const { return Payload; }
    bool IsValid() const { return Valid; }

protected:
    void AppendByte(int value) { Payload.append(static_cast<char>(value & 0xFF)); }
    void AppendWord(int value)
    {
        AppendByte(value);
        AppendByte(value >> 8);
    }
    // Appends exactly `size` bytes: `bytes` cut or padded with `pad`.
    void AppendFixed(const QByteArray& bytes, int size, char pad);

    std::uint8_t Id = 0;
    std::uint8_t Code = 0;
    QByteArray Payload;
    bool Valid = true;
};

// The bytes of a command: the frame (Framed), the payload (PayloadOnly), or
// nothing for any other mode. A payload longer than 254 bytes cannot be
// framed and gives no bytes.
QByteArray EncodeFrame(const LCmd& cmd, FrameMode mode = FrameMode::Framed);

// --- Request records -------------------------------------------------------

class CM_MCS_CMD : public LCmd {
public:
    CM_MCS_CMD(std::uint8_t id, std::uint8_t code);
    CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint8_t b0);
    CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint8_t b0, std::uint8_t b1);
};

class CM_MCS_MCU_RESET : public LCmd {
public:
    explicit CM_MCS_MCU_RESET(std::uint8_t id);
};

class CM_MCS_DELAYUNIT : public LCmd {
public:
    CM_MCS_DELAYUNIT(std::uint8_t id, int unit);
};

class CM_MCS_READ_EEPROM : public LCmd {
public:
    CM_MCS_READ_EEPROM(std::uint8_t id, std::uint16_t address, std::uint8_t count);
};

// Carries exactly `count` data bytes (missing ones are sent as 0).
class CM_MCS_WRITE_EEPROM : public LCmd {
public:
    CM_MCS_WRITE_EEPROM(std::uint8_t id, std::uint16_t address, std::uint8_t count, const QByteArray& data);
};

// The block number goes before the record index on the wire.
class CM_MCS_DOWNLOAD : public LCmd {
public:
    CM_MCS_DOWNLOAD(std::uint8_t id, std::uint8_t recordIndex, std::uint8_t block, int dataLength,
                    const QByteArray& data);
};

// Exactly 14 name bytes (cut, or padded with blanks).
class CM_MCS_PRESETNAME : public LCmd {
public:
    CM_MCS_PRESETNAME(std::uint8_t id, const QByteArray& name);
};

// Passwords are exactly 4 bytes: longer ones are cut, shorter ones padded
// with NUL, the same in both password records so that setting and
// submitting a password always agree.
inline constexpr int PasswordLength = 4;

class CM_MCS_PASS_SUBMIT : public LCmd {
public:
    CM_MCS_PASS_SUBMIT(std::uint8_t id, std::uint8_t lockKind, const QByteArray& password);
};

class CM_MCS_SET_LOCK : public LCmd {
public:
    CM_MCS_SET_LOCK(std::uint8_t id, const QByteArray& password);
};

class CM_MCS_COMP : public LCmd {
public:
    CM_MCS_COMP(std::uint8_t id, int channel, const CompParams& comp);
};

class CM_MCS_LOW_PASS : public LCmd {
public:
    CM_MCS_LOW_PASS(std::uint8_t id, int channel, std::uint16_t frequency, std::uint8_t slope);
};

class CM_MCS_HIGH_PASS : public LCmd {
public:
    CM_MCS_HIGH_PASS(std::uint8_t id, int channel, std::uint16_t frequency, std::uint8_t slope);
};

class CM_MCS_PEQ : public LCmd {
public:
    CM_MCS_PEQ(std::uint8_t id, int channel, int band, const PeqBand& peq, std::uint8_t bypass);
};

class CM_MCS_GAIN : public LCmd {
public:
    CM_MCS_GAIN(std::uint8_t id, int channel, std::uint16_t level);
};

class CM_MCS_MUTE : public LCmd {
public:
    CM_MCS_MUTE(std::uint8_t id, int channel, std::uint8_t on);
};

class CM_MCS_POLARITY : public LCmd {
public:
    CM_MCS_POLARITY(std::uint8_t id, int channel, int inverted);
};

class CM_MCS_DELAY : public LCmd {
public:
    CM_MCS_DELAY(std::uint8_t id, int channel, std::uint16_t delay);
};

class CM_MCS_WORK_MODE : public LCmd {
public:
    CM_MCS_WORK_MODE(std::uint8_t id, int mode, int sineIndex);
};

class CM_MCS_MATRIX : public LCmd {
public:
    CM_MCS_MATRIX(std::uint8_t id, int channel, std::uint16_t mask);
};

// Exactly 8 name bytes (cut, or padded with NUL).
class CM_MCS_CHANNEL_NAME : public LCmd {
public:
    CM_MCS_CHANNEL_NAME(std::uint8_t id, int channel, const QByteArray& name);
};

class CM_MCS_GATE : public LCmd {
public:
    CM_MCS_GATE(std::uint8_t id, int channel, const GateParams& gate);
};

class CM_MCS_LIMIT : public LCmd {
public:
    CM_MCS_LIMIT(std::uint8_t id, int channel, const LimitParams& limit);
};

class CM_MCS_MIX : public LCmd {
public:
    CM_MCS_MIX(std::uint8_t id, int channel, int source, std::uint16_t level);
};

class CM_MCS_GEQ : public LCmd {
public:
    CM_MCS_GEQ(std::uint8_t id, int channel, int band, std::uint16_t gain);
};

} // namespace marlo
