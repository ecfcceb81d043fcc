/*
 * Builds the keep-alive frame: a fixed header carrying the device ID, then one byte XOR of all
 * preceding bytes.
 */
#include "link/transport/KeepAliveFrame.h"

namespace marlo {

QByteArray KeepAliveFrame(quint8 deviceId) {
  QByteArray f;
  f.append(char(0x10)).append(char(0x02)).append(char(0x00)).append(char(deviceId)).append(char(0x01)).append(char(0x12));
  f.append(char(0x10)).append(char(0x03));
  quint8 x = 0;
  for (char b : f) x ^= static_cast<quint8>(b);
  f.append(char(x));
  return f;
}

}  // namespace marlo
