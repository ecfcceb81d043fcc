/*
 * These tests check ValueBox, a text box that raises keyDown with a numeric key code and raises
 * exit when the focus leaves. KeyCode is checked both directly and through real key events.
 * keyDown must arrive before the key edits the text, and exit must fire only for focus moves
 * within the window, not for window activation or popups. A read-only box keeps its text but still
 * reports keys, and CaretToEnd must leave nothing selected. The Rig puts two boxes in one window
 * and logs each event together with the text the handler reads at that moment.
 */
#include "ControlTestSupport.h"
#include "widgets/ValueBox.h"

#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace marlo;
using namespace marlo::test;

namespace {

// box is the control under test. other exists only so the focus has somewhere inside the window to
// go.
struct Rig
{
    QWidget window;
    ValueBox *box;
    ValueBox *other;
    QStringList seen;

    explicit Rig(bool readOnly = false)
    {
        window.resize(200, 60);
        box = new ValueBox(&window, QStringLiteral("cvdCompThresholdOut1"), 2, readOnly);
        box->setGeometry(10, 10, 60, 20);
        other = new ValueBox(&window, QStringLiteral("cvdCompRatioOut1"));
        other->setGeometry(80, 10, 60, 20);
        // The text is set before the handlers are connected, so every case starts from "-20.0dB"
        // with an empty log.
        box->SetText(QStringLiteral("-20.0dB"));
        // Each event with the text the handler reads at that moment.
        QObject::connect(box, &ValueBox::keyDown, box, [this](ValueBox *sender, int code, Qt::KeyboardModifiers) {
            // Logged as, for example, "key 53 [-20.0dB]": the code, then the text as the handler
            // saw it.
            seen << QStringLiteral("key %1 [%2]").arg(code).arg(sender->Text());
        });
        QObject::connect(box, &ValueBox::exit, box,
                         [this](ValueBox *sender) { seen << QStringLiteral("exit [%1]").arg(sender->Text()); });
    }
};

struct Case
{
    const char *what;
    std::function<void(Rig &)> action;
    QStringList events;
    QString end;
};

// Sends a synthetic FocusOut straight to the box without moving the real focus. This lets a case
// choose reasons such as window activation or popup that are awkward to produce for real.
void focusOut(Rig &r, Qt::FocusReason reason)
{
    QFocusEvent event(QEvent::FocusOut, reason);
    QApplication::sendEvent(r.box, &event);
}

} // namespace

// The key codes the editors' key-down handlers test, from each key that
// gives them; a keypad key differs from its main-keyboard twin.
TEST(ValueBox, KeyDownCarriesTheCodesTheHandlersTest)
{
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // A keypad key differs from its main-keyboard twin: 5 gives '5' but keypad 5 gives 101, and
    // period gives 190 but keypad period gives 110. Equal and Shift+Plus share 187.
    const Key keys[] = {
        {Qt::Key_Return, Qt::NoModifier, 13},       {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},     {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},           {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::NoModifier, 40},         {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},   {Qt::Key_Equal, Qt::NoModifier, 187},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},     {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_5, Qt::NoModifier, '5'},           {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Period, Qt::NoModifier, 190},      {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_D, Qt::ShiftModifier, 'D'},        {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Delete, Qt::NoModifier, 46},       {Qt::Key_End, Qt::NoModifier, 35},
    };
    for (const Key &k : keys) {
        SCOPED_TRACE(testing::Message() << "Qt key 0x" << std::hex << k.key << " modifiers 0x" << int(k.modifiers));
        // The static mapping is checked first, then the same key sent through a real event, so
        // both paths must agree.
        EXPECT_EQ(ValueBox::KeyCode(k.key, k.modifiers), k.code);
        Rig rig;
        int code = -1;
        // Added alongside the Rig's logging connection, which keeps running, and captures only the
        // last code delivered.
        QObject::connect(rig.box, &ValueBox::keyDown, rig.box, [&](ValueBox *, int c, Qt::KeyboardModifiers) { code = c; });
        QTest::keyClick(rig.box, k.key, k.modifiers);
        EXPECT_EQ(code, k.code);
    }
}

TEST(ValueBox, KeyDownComesBeforeTheKeyActsAndExitOnlyWhenTheFocusMovesWithinTheWindow)
{
    const std::vector<Case> cases = {
        {"a typed character: the handler still reads the old text",
         [](Rig &r) {
             // The caret goes to the end so the typed '5' (code 53) appends, giving "-20.0dB5".
             r.box->CaretToEnd();
             QTest::keyClick(r.box, Qt::Key_5);
         },
         {"key 53 [-20.0dB]"}, "-20.0dB5"},
        {"Enter: one key-down, the text stays",
         [](Rig &r) { QTest::keyClick(r.box, Qt::Key_Return); }, {"key 13 [-20.0dB]"}, "-20.0dB"},
        {"a handler that rewrites the text on Enter",
         [](Rig &r) {
             // Connected after the Rig's logger, so for this direct connection Qt runs the logger
             // first and it still reads "-20.0dB". The rewrite to "-18.0dB" then survives because
             // Enter itself leaves the text alone.
             QObject::connect(r.box, &ValueBox::keyDown, r.box, [](ValueBox *sender, int code, Qt::KeyboardModifiers) {
                 if (code == 13)
                     sender->SetText(QStringLiteral("-18.0dB"));
             });
             QTest::keyClick(r.box, Qt::Key_Enter, Qt::KeypadModifier);
         },
         {"key 13 [-20.0dB]"}, "-18.0dB"},
        {"text from code raises nothing", [](Rig &r) { r.box->SetText(QStringLiteral("3.0dB")); }, {}, "3.0dB"},
        {"focus to another control of the window",
         [](Rig &r) {
             // The box takes the focus first, so the second call is a real move to another control
             // in the same window.
             r.box->setFocus(Qt::MouseFocusReason);
             r.other->setFocus(Qt::MouseFocusReason);
         },
         {"exit [-20.0dB]"}, "-20.0dB"},
        {"focus away by Tab", [](Rig &r) { focusOut(r, Qt::TabFocusReason); }, {"exit [-20.0dB]"}, "-20.0dB"},
        {"another window becomes active", [](Rig &r) { focusOut(r, Qt::ActiveWindowFocusReason); }, {}, "-20.0dB"},
        {"a menu or popup opens", [](Rig &r) { focusOut(r, Qt::PopupFocusReason); }, {}, "-20.0dB"},
        {"text set by a screen reader raises nothing until the focus leaves",
         [](Rig &r) {
             // Replaces the whole text through the accessibility interface. That raises no
             // keyDown, and the exit that follows carries the new text "-6".
             r.box->setFocus(Qt::MouseFocusReason);
             QAccessible::queryAccessibleInterface(r.box)->editableTextInterface()->replaceText(
                 0, int(r.box->text().size()), QStringLiteral("-6"));
             r.other->setFocus(Qt::TabFocusReason);
         },
         {"exit [-6]"}, "-6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.window.show();
        // Waits for the window to become active, because focus changes and key delivery need an
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window));
        c.action(rig);
        EXPECT_EQ(rig.seen, c.events);
        EXPECT_EQ(rig.box->Text(), c.end);
    }
}

// A display box keeps its text against typing but still reports keys, as
// the key-down handlers of some display boxes step their faders.
TEST(ValueBox, ReadOnlyKeepsItsTextAndStillReportsKeys)
{
    // Read-only: typing '7' (code 55) and Up (code 38) are both reported, while the text stays
    // unchanged.
    Rig rig(true);
    rig.window.show();
    QTest::keyClicks(rig.box, QStringLiteral("7"));
    QTest::keyClick(rig.box, Qt::Key_Up);
    EXPECT_EQ(rig.seen, (QStringList{"key 55 [-20.0dB]", "key 38 [-20.0dB]"}));
    EXPECT_EQ(rig.box->Text(), QStringLiteral("-20.0dB"));
    EXPECT_TRUE(rig.box->isReadOnly());
}

// After a refused value the text is written back and the caret goes to its
// end, with no selection left that the next key would replace.
TEST(ValueBox, CaretToEndLeavesTheCaretAfterTheLastCharacterWithNothingSelected)
{
    Rig rig;
    rig.window.show();
    rig.box->selectAll();
    rig.box->setCursorPosition(0);
    // Selects three characters starting at index 1. Without the clearing done by CaretToEnd, the
    // next key would replace them.
    rig.box->setSelection(1, 3);
    rig.box->CaretToEnd();
    EXPECT_EQ(rig.box->cursorPosition(), int(rig.box->Text().size()));
    EXPECT_FALSE(rig.box->hasSelectedText());
    QTest::keyClick(rig.box, Qt::Key_0);
    // The 0 is appended, which shows that nothing was left selected.
    EXPECT_EQ(rig.box->Text(), QStringLiteral("-20.0dB0"));
}
