#pragma once

#include <cstdint>

namespace marlo {

// The one table of command codes. Requests go from the editor to the
// processor; replies come back with the codes below. Some reply codes share a
// value with a request code (the processor echoes the request), so the two
// sets are kept in separate enumerations.
enum CommandCode : std::uint8_t {
    CmdMcuReset = 0x04,
    CmdConnect = 0x10,
    CmdDisconnect = 0x11,
    CmdKeepAlive = 0x12,
    CmdIdentify = 0x13,
    CmdGetCurrentPreset = 0x14,
    CmdDelayUnit = 0x15,
    CmdReadEeprom = 0x19,
    CmdWriteEeprom = 0x1A,
    CmdRecallPreset = 0x20,
    CmdStorePreset = 0x21,
    CmdReadPresetFlags = 0x22,
    CmdFactoryReset = 0x23,
    CmdSelectPreset = 0x24,
    CmdDownload = 0x25,
    CmdPresetName = 0x26,
    CmdReadSceneBlock = 0x27,
    CmdReadPresetBlock = 0x28,
    CmdReadPresetName = 0x29,
    CmdCopyChannel = 0x2A,
    CmdLockStatus = 0x2C,
    CmdPassSubmit = 0x2D,
    CmdSetLock = 0x2F,
    CmdComp = 0x30,
    CmdLowPass = 0x31,
    CmdHighPass = 0x32,
    CmdPeq = 0x33,
    CmdGain = 0x34,
    CmdMute = 0x35,
    CmdPolarity = 0x36,
    CmdDelay = 0x38,
    CmdWorkMode = 0x39,
    CmdMatrix = 0x3A,
    CmdLink = 0x3B,
    CmdPeqBypass = 0x3C,
    CmdChannelName = 0x3D,
    CmdGate = 0x3E,
    CmdLimit = 0x3F,
    CmdReadLevels = 0x40,
    CmdMix = 0x41,
    CmdGeq = 0x48,
    CmdGeqBypass = 0x49,
};

enum ReplyCode : std::uint8_t {
    RspAck = 0x01,
    RspConnect = 0x10,
    RspIdentify = 0x13,
    RspCurrentPreset = 0x14,
    RspEepromData = 0x19,
    RspPresetFlags = 0x22,
    RspSceneBlock = 0x24,
    RspDownloadBlock = 0x25,
    RspPresetBlock = 0x28,
    RspPresetName = 0x29,
    RspLockStatus = 0x2C,
    RspPassResult = 0x2D,
    RspLevels = 0x40,
};

// Device ID that addresses any processor (the disconnect after a failed
// model or version check goes there).
inline constexpr std::uint8_t BroadcastDeviceId = 255;

} // namespace marlo
