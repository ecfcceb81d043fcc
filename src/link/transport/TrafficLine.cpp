/*
 * Formats link traffic for the monitor as a prefix followed by upper-case hex bytes, and offers
 * the frame helpers it relies on. A frame's length is its byte 4 plus 8, and its last byte is the
 * XOR of all the bytes before it. A received line gets a mismatch note only when it holds exactly
 * one whole frame.
 */
#include "link/transport/TrafficLine.h"

namespace marlo {

namespace {
QString HexByte(quint8 b) { return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper(); }
quint8 XorOf(const QByteArray& bytes, int count) {
  quint8 x = 0;
  for (int i = 0; i < count; ++i) x ^= static_cast<quint8>(bytes[i]);
  return x;
}
}  // namespace

// The report id is shown as two hex digits followed by two spaces: report 0 gives "USB W 00  ".
QString UsbWritePrefix(quint8 reportId) { return QStringLiteral("USB W ") + HexByte(reportId) + QStringLiteral("  "); }
QString UsbReadPrefix(quint8 reportId) { return QStringLiteral("USB R ") + HexByte(reportId) + QStringLiteral("  "); }

QString TrafficLine(const QString& prefix, const QByteArray& bytes) {
  QString line = prefix;
  line.reserve(prefix.size() + bytes.size() * 3);
  // Each byte is followed by a space, so a line ends in one: "COM W " with bytes 10 AB gives "COM
  // W 10 AB ".
  for (char b : bytes) {
    line += HexByte(static_cast<quint8>(b));
    line += QLatin1Char(' ');
  }
  return line;
}

QString ReceivedTrafficLine(const QString& prefix, const QByteArray& bytes) {
  QString line = TrafficLine(prefix, bytes);
  // Nine bytes is the smallest whole frame, with a length byte of 1. A partial chunk, or one
  // holding more than one frame, fails the length test and gets no note.
  if (bytes.size() >= 9 && bytes.size() == LeadingFrameLength(bytes) && !CheckByteMatches(bytes)) {
    line += QStringLiteral("(check byte mismatch: expected ") + HexByte(XorOf(bytes, static_cast<int>(bytes.size()) - 1)) +
            QLatin1Char(')');
  }
  return line;
}

int LeadingFrameLength(const QByteArray& data) {
  const int size = static_cast<int>(data.size());
  if (size < 5) return size;
  // With byte 4 = 3 the frame is 11 bytes long: 20 received bytes give 11, and 6 received bytes
  // give 6.
  const int length = static_cast<quint8>(data[4]) + 8;
  return length < size ? length : size;
}

bool CheckByteMatches(const QByteArray& frame) {
  if (frame.isEmpty()) return false;
  const int n = static_cast<int>(frame.size()) - 1;
  // For a single byte the XOR of nothing is 0, so it matches only when that byte is 0.
  return XorOf(frame, n) == static_cast<quint8>(frame[n]);
}

}  // namespace marlo
