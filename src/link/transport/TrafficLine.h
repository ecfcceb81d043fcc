#pragma once

#include <QByteArray>
#include <QString>

namespace marlo {

// Monitor line prefixes, one per link and direction.
inline constexpr const char* NetWritePrefix = "NET W ";
inline constexpr const char* NetReadPrefix = "NET R ";
inline constexpr const char* NetResendPrefix = "NET RW ";
inline constexpr const char* ComWritePrefix = "COM W ";
inline constexpr const char* ComReadPrefix = "COM R ";
QString UsbWritePrefix(quint8 reportId);  // "USB W 00  "
QString UsbReadPrefix(quint8 reportId);   // "USB R 00  "

// The prefix followed by "%02X " for each byte.
QString TrafficLine(const QString& prefix, const QByteArray& bytes);
// As TrafficLine, for received bytes: a whole frame whose check byte is wrong gets a note at the end
// (frames are accepted anyway; the processor's check habits are not ours to enforce).
QString ReceivedTrafficLine(const QString& prefix, const QByteArray& bytes);
// How many leading bytes of `data` belong to the frame it starts with: byte 4 + 8, never more than
// data holds (all of it when the length byte is missing).
int LeadingFrameLength(const QByteArray& data);
// True when the last byte of a whole frame is the XOR of all bytes before it.
bool CheckByteMatches(const QByteArray& frame);

}  // namespace marlo
