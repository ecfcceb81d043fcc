#pragma once
#include "curves/controls/PlotEnums.h"

#include <QString>

namespace marlo {

// Number text of the axis labels and the coordinate box: at most `precision`
// significant digits without trailing zeros, fixed notation for magnitudes in
// [1e-4, 10^precision) and 0, else mantissa, "E", sign of a negative exponent
// and the exponent padded to `digits` digits (a digits value above 4 counts as
// 0). The decimal separator is always a point. Only the general format is used
// by the program; the others fall back to it.
QString FloatToStrF(double value, TStringFloatFormat format, int precision, int digits);

// Text of a frequency in Hz as the band tables and the plots show it
// ("99.2Hz", "1.52KHz").
QString FrequencyText(double hz);

// Text of a value in general format with 15 significant digits ("0.3", "-12").
QString GeneralText(double value);

} // namespace marlo
