/*
 * Builds the theme fonts at FontPixelSize pixels, the diagram one in bold serif; the style sheet
 * is empty.
 */
#include "Theme.h"
namespace marlo::theme {
// Provisional: replaced by the full theme.
QFont UiFont() { QFont f(QStringLiteral("DejaVu Sans")); f.setPixelSize(FontPixelSize); return f; }
QFont DiagramFont() { QFont f(QStringLiteral("DejaVu Serif")); f.setPixelSize(FontPixelSize); f.setBold(true); return f; }
QString StyleSheet() { return {}; }
}
