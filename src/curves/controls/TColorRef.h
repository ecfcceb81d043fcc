#pragma once
// Colours arrive from the processor-side tables as 32-bit values with red in
// the low byte, green next and blue in the third byte. The controls work in
// QColor; this is the one place that converts.
#include <QColor>
#include <cstdint>

namespace marlo {

inline QColor colorFromTColor(std::uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline std::uint32_t tcolorFromColor(const QColor &c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

} // namespace marlo
