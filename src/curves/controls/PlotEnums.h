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
// The grid spans 256 * 2^value points.
enum class TFFTNumber { n256, n512, n1024, n2048, n4096 };
Q_ENUM_NS(TFFTNumber)
// The end of the grid is 24000 * (value + 1) Hz.
enum class TSampleRate { n48000, n96000, n192000 };
Q_ENUM_NS(TSampleRate)
enum class TStringFloatFormat { sffGeneral, sffExponent, sffFixed, sffNumber, sffCurrency };
Q_ENUM_NS(TStringFloatFormat)

} // namespace marlo
