#pragma once

#include <QByteArray>
#include <QString>

namespace marlo {

// Texts the processor stores (channel names, preset names, passwords) are
// bytes in the GBK code page. This is the one place that turns them into
// bytes and back: a character GBK cannot hold becomes '?', and a text is cut
// only between characters, never inside a double-byte one.

// Exactly `size` bytes: the encoded text, cut to fit, then `pad` bytes.
QByteArray EncodeDeviceText(const QString& text, int size, char pad);
// Decodes up to the first NUL.
QString DecodeDeviceText(const QByteArray& bytes);

inline constexpr int DeviceChannelNameLength = 8;
inline constexpr int DevicePresetNameLength = 14;
inline constexpr int DevicePasswordLength = 4;

inline QByteArray EncodeChannelName(const QString& name) { return EncodeDeviceText(name, DeviceChannelNameLength, '\0'); }
inline QByteArray EncodePresetName(const QString& name) { return EncodeDeviceText(name, DevicePresetNameLength, ' '); }
inline QByteArray EncodePassword(const QString& password) { return EncodeDeviceText(password, DevicePasswordLength, '\0'); }

} // namespace marlo
