#pragma once

#include <QByteArray>

#include <initializer_list>

namespace marlo::test {

// A request frame to `device` (or a reply from it when fromDevice) with a correct check byte.
inline QByteArray MakeFrame(quint8 code, std::initializer_list<int> payload = {}, quint8 device = 1,
                            bool fromDevice = false) {
    QByteArray f;
    f.append(char(0x10)).append(char(0x02));
    f.append(char(fromDevice ? device : 0)).append(char(fromDevice ? 0 : device));
    f.append(char(payload.size() + 1)).append(char(code));
    for (int b : payload) f.append(char(b));
    f.append(char(0x10)).append(char(0x03));
    quint8 x = 0;
    for (char b : f) x ^= static_cast<quint8>(b);
    f.append(char(x));
    return f;
}

inline QByteArray Hex(const char* text) {
    return QByteArray::fromHex(text);
}

}  // namespace marlo::test
