#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace marlo {

// The encoded keep-alive request (CmdKeepAlive, no payload) to one device.
QByteArray KeepAliveFrame(quint8 deviceId);

}  // namespace marlo
