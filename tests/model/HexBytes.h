#pragma once

#include <QByteArray>
#include <QString>

namespace marlo::test {

// "10 02 00" -> bytes; blanks are ignored.
inline QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline std::string ToHex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

} // namespace marlo::test
