/*
 * These tests check the theme's two fonts (families, pixel size and weight) and its style sheet.
 * Applying the sheet to a window of stock Qt widgets must produce no Qt warnings, and its colours
 * must reach those widgets' palettes. Every six-digit hex colour in the sheet must also be one of
 * the theme's constants. Warnings are caught by installing a temporary message handler that
 * appends to a file-level list.
 */
#include "ControlTestSupport.h"
#include "widgets/Theme.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace marlo;

namespace {

// Kept at namespace scope because a QtMessageHandler is a plain function pointer and cannot
// capture a local. It is cleared before the handler is installed.
QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug and info output is ignored, so only warnings and more severe messages fail the test.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

} // namespace

TEST(Theme, FontsAreElevenPixelsWithTheCjkFaceAfterTheLatinOne)
{
    const QFont ui = theme::UiFont();
    // The order matters: the Latin face comes first and the CJK face follows it as a fallback.
    EXPECT_EQ(ui.families(), (QStringList{"DejaVu Sans", "Noto Sans CJK SC"}));
    EXPECT_EQ(ui.pixelSize(), 11);
    EXPECT_FALSE(ui.bold());
    const QFont diagram = theme::DiagramFont();
    EXPECT_EQ(diagram.families(), (QStringList{"DejaVu Serif", "Noto Serif CJK SC"}));
    EXPECT_EQ(diagram.pixelSize(), 11);
    EXPECT_TRUE(diagram.bold());
}

// The style sheet parses (Qt only warns on a broken one), reaches the widgets
// it names, and uses no colour that is not one of the theme's constants.
TEST(Theme, TheStyleSheetParsesStylesTheQtWidgetsAndUsesOnlyTheThemeColours)
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("Gain"), &window);
    auto *edit = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    auto *combo = new QComboBox(&window);
    g_warnings.clear();
    // Installed before setStyleSheet and kept through ensurePolished, because sheet problems may
    // only be reported when a widget is polished.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    window.setStyleSheet(theme::StyleSheet());
    window.show();
    for (QWidget *w : std::initializer_list<QWidget *>{label, edit, button, combo})
        w->ensurePolished();
    // The previous handler is restored before any expectation runs, so later output goes where it
    // did before this test.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();

    EXPECT_EQ(label->palette().color(QPalette::WindowText), theme::Caption);
    EXPECT_EQ(edit->palette().color(QPalette::Text), theme::BoxText);
    EXPECT_EQ(edit->palette().color(QPalette::Base), theme::BoxFill);
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), theme::Caption);

    // QColor::name() yields lowercase "#rrggbb", which is why each match is lowercased before the
    // lookup.
    const QSet<QString> known = {
        theme::Window.name(),      theme::GroupFill.name(),  theme::Border.name(),       theme::Caption.name(),
        theme::CaptionDisabled.name(), theme::BoxFill.name(), theme::BoxText.name(),     theme::TealDown.name(),
        theme::ButtonUpTop.name(), theme::ButtonUpBottom.name(), theme::Focus.name(),
    };
    const QString sheet = theme::StyleSheet();
    EXPECT_FALSE(sheet.contains('@')) << "a colour name was left unreplaced";
    // The \b requires the six digits to end at a word boundary, so a longer run of hex digits does
    // not match.
    QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    for (auto it = hex.globalMatch(sheet); it.hasNext();) {
        const QString colour = it.next().captured().toLower();
        EXPECT_TRUE(known.contains(colour)) << colour.toStdString();
    }
}
