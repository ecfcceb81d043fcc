#pragma once
// Enumerations shared by both plot controls.
#include <QObject>

namespace marlo {
Q_NAMESPACE

enum class TMyAxisStyle { Box, Centered, CenteredBox, LB, None };
Q_ENUM_NS(TMyAxisStyle)
enum class TMyAxisFormat { Linear, Log };
Q_ENUM_NS(TMyAxisFormat)
enum class TMyPlotStyle { Line, FilledPoints, HollowPoints, LineFilledPoints, LineHollowPoints };
enum class TFFTNumber { n256, n512, n1024, n2048, n4096 };
Q_ENUM_NS(TFFTNumber)
enum class TSampleRate { n48000, n96000, n192000 };
Q_ENUM_NS(TSampleRate)
enum class TStringFloatFormat { sffGeneral, sffExponent, sffFixed, sffNumber, sffCurrency };
Q_ENUM_NS(TStringFloatFormat)

// The frequency grid a plot's x axis is laid on: 256 * 2^n points, ending at
// half the sample rate.
constexpr double GridPointCount(TFFTNumber n) { return double(256 << int(n)); }
constexpr double GridEndHz(TSampleRate r) { return 24000.0 * (int(r) + 1); }

} // namespace marlo
