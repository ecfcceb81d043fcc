/*
 * Builds the shared fonts and the application style sheet from the colour constants. Both fonts
 * name a fallback family that supplies glyphs missing from the first, at the same pixel size, and
 * the diagram font is the bold serif counterpart of the interface font. The style sheet is a
 * template whose @-prefixed keys are replaced by plain colours or by two-stop vertical gradients
 * before it is returned.
 */
#include "widgets/Theme.h"

#include <QStringList>

namespace marlo::theme {

QFont UiFont()
{
    // A default-constructed QFont starts from the application's default font, so only the families
    // and size are overridden here.
    QFont font;
    // Latin text in DejaVu Sans; Chinese captions fall through to Noto Sans
    // CJK SC instead of whatever the system's fallback happens to be.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    // A pixel size, not a point size, keeps text the same height in pixels whatever the screen's
    // dots per inch.
    font.setPixelSize(FontPixelSize);
    return font;
}

QFont DiagramFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(FontPixelSize);
    font.setBold(true);
    return font;
}

namespace {

QString css(const QColor &colour)
{
    // HexRgb gives #rrggbb with alpha dropped, a form the style sheet accepts wherever a colour
    // goes.
    return colour.name(QColor::HexRgb);
}

QString gradient(const QColor &top, const QColor &bottom)
{
    // A vertical gradient over the widget's height, with y running from 0 to 1 and x held at 0:
    // gradient(A, B) puts A at the top and B at the bottom.
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(css(top), css(bottom));
}

} // namespace

QString StyleSheet()
{
    // Only widgets that draw themselves through the style are listed here;
    // the editor's own controls paint in code from the same constants.
    QString sheet = QStringLiteral(R"(
QMainWindow, QDialog { background: @window; color: @caption; }
QLabel { color: @caption; background: transparent; }
QCheckBox, QRadioButton { color: @caption; background: transparent; spacing: 5px; }
QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: @disabled; }
QRadioButton::indicator { width: 9px; height: 9px; border: 1px solid @border; border-radius: 5px; background: @box; }
QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 @caption, stop:0.55 @caption, stop:0.7 @box, stop:1 @box); }
QCheckBox::indicator { width: 10px; height: 10px; border: 1px solid @border; border-radius: 2px; background: @box; }
QCheckBox::indicator:checked { background: @teal; }
QRadioButton::indicator:focus, QCheckBox::indicator:focus { border-color: @focus; }
QComboBox { color: @caption; background: @buttonUp; border: 1px solid @border; border-radius: 3px; padding: 1px 4px 1px 5px; }
QComboBox:focus { border-color: @focus; }
QComboBox:disabled { color: @disabled; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 14px; border: none; border-left: 1px solid @border; }
QComboBox QAbstractItemView { color: @caption; background: @group; border: 1px solid @border; selection-color: @caption; selection-background-color: @teal; outline: 0; }
QScrollArea, QScrollArea > QWidget > QWidget { background: @window; border: none; }
QScrollBar:vertical { background: @window; width: 12px; margin: 0; }
QScrollBar:horizontal { background: @window; height: 12px; margin: 0; }
QScrollBar::handle:vertical { background: @border; border-radius: 4px; min-height: 24px; margin: 2px; }
QScrollBar::handle:horizontal { background: @border; border-radius: 4px; min-width: 24px; margin: 2px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QMenuBar { color: @caption; background: @group; border-bottom: 1px solid @border; }
QMenuBar::item { background: transparent; padding: 3px 8px; }
QMenuBar::item:selected, QMenuBar::item:pressed { background: @border; }
QMenu { color: @caption; background: @group; border: 1px solid @border; padding: 2px; }
QMenu::item { padding: 3px 20px 3px 20px; }
QMenu::item:selected { background: @teal; }
QMenu::item:disabled { color: @disabled; }
QMenu::separator { height: 1px; background: @border; margin: 3px 6px; }
QTableWidget, QTableView, QListWidget, QListView, QPlainTextEdit, QTextEdit { color: @boxText; background: @box; border: 1px solid @border; gridline-color: @border; selection-color: @caption; selection-background-color: @teal; }
QHeaderView::section { color: @caption; background: @group; border: none; border-right: 1px solid @border; border-bottom: 1px solid @border; padding: 2px 4px; }
QTableCornerButton::section { background: @group; border: none; }
QLineEdit { color: @boxText; background: @box; border: 1px solid @border; border-radius: 2px; padding: 0 2px; selection-color: @caption; selection-background-color: @teal; }
QLineEdit:focus { border-color: @focus; }
QLineEdit:disabled { color: @disabled; }
QPushButton { color: @caption; background: @buttonUp; border: 1px solid @border; border-radius: 4px; padding: 3px 14px; min-width: 56px; }
QPushButton:hover { border-color: @disabled; }
QPushButton:pressed, QPushButton:checked { background: @buttonDown; }
QPushButton:focus, QPushButton:default { border-color: @focus; }
QPushButton:disabled { color: @disabled; }
QStatusBar { color: @caption; background: @group; }
QToolTip { color: @caption; background: @group; border: 1px solid @border; }
QProgressBar { color: @caption; background: @box; border: 1px solid @border; border-radius: 2px; text-align: center; }
)");
    // Longest names first so that no key is a prefix of one replaced later.
    const std::pair<const char *, QString> colours[] = {
        {"@buttonDown", gradient(ButtonUpBottom, ButtonUpTop)},
        {"@buttonUp", gradient(ButtonUpTop, ButtonUpBottom)},
        {"@disabled", css(CaptionDisabled)},
        {"@boxText", css(BoxText)},
        {"@caption", css(Caption)},
        {"@window", css(Window)},
        {"@border", css(Border)},
        {"@group", css(GroupFill)},
        {"@focus", css(Focus)},
        {"@teal", css(TealDown)},
        {"@box", css(BoxFill)},
    };
    // Each key is replaced at every occurrence. @boxText has to come before @box, or replacing
    // @box would leave a colour followed by Text. @buttonDown is @buttonUp's gradient with its
    // stops swapped, so a pressed button looks inverted.
    for (const auto &[key, value] : colours)
        sheet.replace(QLatin1String(key), value);
    // trimmed() drops the newlines that the raw string begins and ends with.
    return sheet.trimmed();
}

} // namespace marlo::theme
