/*
 * Turns doubles into plot text. FloatToStrF rounds to the requested significant digits with
 * printf's %e, then picks fixed or E notation from the rounded exponent, and trimZeros strips
 * trailing zeros. GeneralText is a fixed-argument call of FloatToStrF, and FrequencyText formats
 * with asprintf.
 */
#include "curves/controls/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace marlo {

namespace {

// Zeros and a bare point are removed only when the text has a point, so "100" stays whole while
// "2.500" becomes "2.5" and "3.000" becomes "3".
QString trimZeros(QString s)
{
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    return s;
}

} // namespace

QString FloatToStrF(double value, TStringFloatFormat, int precision, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (precision < 1)
        precision = 1;
    if (precision > 18)
        precision = 18;
    if (digits > 4 || digits < 0)
        digits = 0;
    if (value == 0.0)
        return QStringLiteral("0");

    // Round to the significant digits first: the notation depends on the
    // rounded magnitude (9.99996 with 5 digits is "10").
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
    const char *e = std::strchr(buf, 'e');
    const int exponent = std::atoi(e + 1);
    // Example with precision 5: 0.000123 has exponent -4, so fixed with 5-1+4 = 8 decimals gives
    // "0.00012300", trimmed to "0.000123"; 123456 has exponent 5, not below 5, so it goes to E
    // notation as "1.2346E5".
    if (exponent >= -4 && exponent < precision) {
        const int decimals = std::max(0, precision - 1 - exponent);
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
        return trimZeros(QString::fromLatin1(buf));
    }
    // The mantissa is the %e text before the 'e', trimmed like the fixed form.
    QString mantissa = trimZeros(QString::fromLatin1(buf, int(e - buf)));
    // rightJustified pads but never cuts, so digits 0 leaves the exponent as is and digits 2 turns
    // 5 into "05".
    QString exp = QString::number(std::abs(exponent)).rightJustified(digits, '0');
    return mantissa + 'E' + (exponent < 0 ? QStringLiteral("-") : QString()) + exp;
}

QString GeneralText(double value)
{
    return FloatToStrF(value, TStringFloatFormat::sffGeneral, 15, 0);
}

QString FrequencyText(double hz)
{
    // From 1000 Hz up the text switches to kHz with two decimals: 1520 gives "1.52KHz".
    if (hz >= 1000)
        return QString::asprintf("%4.2fKHz", hz / 1000.0);
    return QString::asprintf("%4.1fHz", hz);
}

} // namespace marlo
