#pragma once
// The editor's look, defined once: colours, fonts and the style sheet the
// application applies. Painted controls take their colours from here.
#include <QColor>
#include <QFont>
#include <QString>

namespace marlo::theme {

inline const QColor Window{0x1e, 0x27, 0x2e};
inline const QColor GroupFill{0x27, 0x32, 0x3a};
inline const QColor Border{0x4b, 0x59, 0x63};
inline const QColor Caption{Qt::white};
inline const QColor CaptionCurrent{0x00, 0xff, 0x00}; // lime: the page shown
inline const QColor BoxFill{Qt::black};
inline const QColor BoxText{Qt::white};
inline const QColor MuteDown{0xd0, 0x30, 0x30};
inline const QColor AmberDown{0xe0, 0x9a, 0x20};
inline const QColor TealDown{0x1f, 0xa5, 0x9a};
inline const QColor ButtonUpTop{0x4a, 0x57, 0x61};
inline const QColor ButtonUpBottom{0x2c, 0x36, 0x3e};
inline constexpr int Radius = 4;
inline constexpr int FontPixelSize = 11;

// DejaVu Sans, then Noto Sans CJK SC for Chinese text, 11 px.
QFont UiFont();
// The serif bold of the block diagram.
QFont DiagramFont();
// The one style sheet of the application.
QString StyleSheet();

} // namespace marlo::theme
