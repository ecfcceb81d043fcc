#include "model/DeviceText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace marlo {

namespace {
constexpr const char* CodePage = "GBK";
constexpr char SubstituteChar = 0x1A; // what the converter puts for an unmappable character
} // namespace

QByteArray EncodeDeviceText(const QString& text, int size, char pad)
{
    QByteArray out;
    if (size <= 0)
        return out;
    qsizetype i = 0;
    while (i < text.size()) {
        // One character at a time (a surrogate pair is one character) so an
        // unmappable one is seen and the cut never splits a character.
        const qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        i += length;
        QByteArray bytes;
        // A fresh converter per character: its error state is sticky.
        QStringEncoder encoder(CodePage, QStringConverter::Flag::Stateless);
        if (encoder.isValid()) {
            bytes = encoder.encode(character);
            if (encoder.hasError())
                bytes.clear();
        } else if (character.size() == 1 && character[0].unicode() < 0x80) {
            bytes = QByteArray(1, static_cast<char>(character[0].unicode()));
        }
        const bool substituted = bytes.size() == 1 && bytes[0] == SubstituteChar && character[0].unicode() != 0x1A;
        if (bytes.isEmpty() || substituted)
            bytes = "?";
        if (out.size() + bytes.size() > size)
            break;
        out.append(bytes);
    }
    out.append(size - out.size(), pad);
    return out;
}

QString DecodeDeviceText(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    QStringDecoder decoder(CodePage, QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLatin1(text);
    return decoder.decode(text);
}

} // namespace marlo
