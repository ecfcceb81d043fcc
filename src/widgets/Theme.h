#pragma once
// The editor's look, defined once: colours, fonts and the style sheet the
// application applies. Painted controls and the style sheet take every
// colour from here, so a colour change is one edit.
#include <QColor>
#include <QFont>
#include <QString>

namespace marlo::theme {

inline const QColor Window{0x1e, 0x27, 0x2e};
inline const QColor GroupFill{0x27, 0x32, 0x3a};
inline const QColor Border{0x4b, 0x59, 0x63};
inline const QColor Caption{Qt::white};
inline const QColor CaptionCurrent{0x00, 0xff, 0x00}; // lime: the page shown
inline const QColor CaptionDisabled{0x7d, 0x8a, 0x94};
inline const QColor BoxFill{Qt::black};
inline const QColor BoxText{Qt::white};
inline const QColor MuteDown{0xd0, 0x30, 0x30};
inline const QColor AmberDown{0xe0, 0x9a, 0x20};
inline const QColor TealDown{0x1f, 0xa5, 0x9a};
inline const QColor PageDown{0x2f, 0x4f, 0x66};   // the page button of the page shown
inline const QColor PlainDown{0x5b, 0x6b, 0x78};  // a latched button without a colour of its own
inline const QColor ButtonUpTop{0x4a, 0x57, 0x61};
inline const QColor ButtonUpBottom{0x2c, 0x36, 0x3e};
inline const QColor Focus{0x8f, 0xd3, 0xff};      // keyboard focus ring

// Background panels sit below the group boxes; other panels a step lighter.
inline const QColor PanelFill{0x2d, 0x39, 0x42};
inline const QColor BackgroundFill{0x17, 0x1e, 0x23};

// Faders: a dark slot with the travel below the cap lit, a grey cap with a
// white index line.
inline const QColor GrooveFill{0x0e, 0x12, 0x15};
inline const QColor GrooveLit{0x1f, 0xa5, 0x9a};
inline const QColor CapTop{0xc8, 0xcf, 0xd4};
inline const QColor CapBottom{0x6e, 0x7a, 0x83};
inline const QColor CapLine{Qt::white};
inline const QColor Tick{0x6a, 0x78, 0x82};

// Transfer plots.
inline const QColor PlotFill{Qt::black};
inline const QColor PlotGrid{0x3a, 0x46, 0x4e};
inline const QColor PlotLabel{Qt::yellow};
inline const QColor PlotCurve{Qt::white};

// The routing lines of the block diagram: from InA purple, from InB olive.
inline const QColor RoutingFromA{0x80, 0x00, 0x80};
inline const QColor RoutingFromB{0x80, 0x80, 0x00};

// The "BYPASS" mark on a bypassed equaliser's plot: the light grey of a
// button face.
inline const QColor ButtonFace{0xf0, 0xf0, 0xf0};

// Delay handles.
inline const QColor HandleFill{0xe0, 0x9a, 0x20};
inline const QColor HandleEdge{Qt::white};

// The magnitude and phase buttons of a channel plot: the view shown in
// yellow, the other in silver.
inline const QColor ViewShown{Qt::yellow};
inline const QColor ViewNotShown{0xc0, 0xc0, 0xc0};

inline constexpr int Radius = 4;
inline constexpr int FontPixelSize = 11;

// DejaVu Sans, then Noto Sans CJK SC for Chinese text, 11 px.
QFont UiFont();
// The serif bold of the block diagram (DejaVu Serif, then Noto Serif CJK SC).
QFont DiagramFont();
// The one style sheet of the application, for the Qt widgets that are not
// painted by hand.
QString StyleSheet();

} // namespace marlo::theme
