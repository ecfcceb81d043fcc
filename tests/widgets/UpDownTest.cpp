#include "ControlTestSupport.h"
#include "support/LostRelease.h"
#include "widgets/ControlTags.h"
#include "widgets/UpDown.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace marlo;
using namespace marlo::test;

namespace {

struct Changing
{
    int newValue;
    int positionThen; // Position while the handler runs: still the old one
    bool operator==(const Changing &) const = default;
};

void PrintTo(const Changing &c, std::ostream *out)
{
    *out << "{new " << c.newValue << ", was " << c.positionThen << '}';
}

struct Rig
{
    QWidget window;
    UpDown *upDown;
    QWidget *other; // takes the focus away
    std::vector<Changing> seen;
    bool refuse = false;

    Rig(int min, int max, int start)
    {
        window.resize(60, 60);
        upDown = new UpDown(&window, QStringLiteral("udCompKneeOut1"), min, max, 2);
        upDown->setGeometry(10, 10, 17, 24);
        upDown->SetPosition(start);
        other = new QLineEdit(&window);
        other->setGeometry(30, 10, 25, 20);
        QObject::connect(upDown, &UpDown::changingEx, upDown, [this](UpDown *sender, int newValue, bool *allow) {
            seen.push_back({newValue, sender->Position()});
            if (refuse)
                *allow = false;
        });
    }
};

struct Case
{
    const char *what;
    int start;
    bool refuse;
    std::function<void(Rig &)> action;
    std::vector<Changing> events;
    int end;
};

QPoint upArrow(const Rig &r)
{
    return {r.upDown->width() / 2, r.upDown->height() / 4};
}

QPoint downArrow(const Rig &r)
{
    return {r.upDown->width() / 2, r.upDown->height() * 3 / 4};
}

} // namespace

// Range 0..12 (a knee). The handler sees the new value while Position still
// holds the old one, and may refuse it.
TEST(UpDown, TheChangingEventCarriesTheNewValueBeforeTheChangeAndMayRefuseIt)
{
    const std::vector<Case> cases = {
        {"code, a new position", 5, false, [](Rig &r) { r.upDown->SetPosition(7); }, {{7, 5}}, 7},
        {"code, the current position", 5, false, [](Rig &r) { r.upDown->SetPosition(5); }, {}, 5},
        {"code, refused", 5, true, [](Rig &r) { r.upDown->SetPosition(7); }, {{7, 5}}, 5},
        {"code, beyond Max: the handler sees it, Position is clamped", 5, false,
         [](Rig &r) { r.upDown->SetPosition(20); }, {{20, 5}}, 12},
        {"stepBy", 5, false, [](Rig &r) { r.upDown->stepBy(1); }, {{6, 5}}, 6},
        {"key Up", 5, false, [](Rig &r) { QTest::keyClick(r.upDown, Qt::Key_Up); }, {{6, 5}}, 6},
        {"key Down", 5, false, [](Rig &r) { QTest::keyClick(r.upDown, Qt::Key_Down); }, {{4, 5}}, 4},
        {"up arrow at Max: Max + 1 is passed, Position stays", 12, false,
         [](Rig &r) { QTest::keyClick(r.upDown, Qt::Key_Up); }, {{13, 12}}, 12},
        {"down arrow at Min: Min - 1 is passed, Position stays", 0, false,
         [](Rig &r) { QTest::keyClick(r.upDown, Qt::Key_Down); }, {{-1, 0}}, 0},
        {"click on the upper arrow", 5, false, [](Rig &r) { ClickAt(r.upDown, upArrow(r)); }, {{6, 5}}, 6},
        {"click on the lower arrow", 5, false, [](Rig &r) { ClickAt(r.upDown, downArrow(r)); }, {{4, 5}}, 4},
        {"click on the upper arrow at Max", 12, false, [](Rig &r) { ClickAt(r.upDown, upArrow(r)); }, {{13, 12}}, 12},
        {"arrow refused", 5, true, [](Rig &r) { ClickAt(r.upDown, upArrow(r)); }, {{6, 5}}, 5},
        {"wheel one notch up", 5, false, [](Rig &r) { SendWheel(r.upDown, 120); }, {{6, 5}}, 6},
        {"wheel two notches down: one event per notch", 5, false, [](Rig &r) { SendWheel(r.upDown, -240); },
         {{4, 5}, {3, 4}}, 3},
        {"screen reader sets a value", 5, false, [](Rig &r) { Value(r.upDown)->setCurrentValue(9); }, {{9, 5}}, 9},
        {"screen reader sets the current value", 5, false, [](Rig &r) { Value(r.upDown)->setCurrentValue(5); }, {}, 5},
        {"screen reader sets a value, refused", 5, true, [](Rig &r) { Value(r.upDown)->setCurrentValue(9); }, {{9, 5}},
         5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig(0, 12, c.start);
        rig.window.show();
        rig.refuse = c.refuse;
        c.action(rig);
        EXPECT_EQ(rig.seen, c.events);
        EXPECT_EQ(rig.upDown->Position(), c.end);
        EXPECT_EQ(Value(rig.upDown)->currentValue().toInt(), c.end);
    }
}

// Holding an arrow repeats the step like a held key, each a changing event
// of its own, until the button is let go.
TEST(UpDown, HoldingAnArrowRepeatsUntilReleased)
{
    Rig rig(-280, 0, -100);
    rig.window.show();
    SendMouse(rig.upDown, QEvent::MouseButtonPress, upArrow(rig));
    QTest::qWait(600);
    SendMouse(rig.upDown, QEvent::MouseButtonRelease, upArrow(rig));
    const auto held = rig.seen.size();
    EXPECT_GE(held, 3u);
    QTest::qWait(200);
    EXPECT_EQ(rig.seen.size(), held);
    EXPECT_EQ(rig.upDown->Position(), -100 + int(held));
}

// A held arrow stops repeating however the press ends, also when the
// release never reaches it: the steps taken while held stay, and no more
// come. Held in the active window the up-down has the focus, which the end
// of the press may take with it; held while another window is active (where
// a dialog need not take the focus, as on platforms that keep an unasked
// dialog from stealing it) nothing but the press itself tells it.
TEST(UpDown, AHeldArrowStopsRepeatingWhenThePressEndsAnyWay)
{
    struct End
    {
        const char *what;
        std::function<void(Rig &)> happen;
        bool needsFocus = false;
    };
    const End ends[] = {
        {"a modal dialog takes the window", [](Rig &r) { ASSERT_TRUE(OpenAndCloseModal(r.window)); }},
        {"the up-down hidden", [](Rig &r) { r.upDown->hide(); }},
        {"its window hidden", [](Rig &r) { r.window.hide(); }},
        {"the up-down disabled", [](Rig &r) { r.upDown->setEnabled(false); }},
        {"its window disabled", [](Rig &r) { r.window.setEnabled(false); }},
        {"the focus taken by another widget", [](Rig &r) { r.other->setFocus(Qt::OtherFocusReason); }, true},
    };
    for (const bool active : {true, false}) {
        for (const End &end : ends) {
            if (end.needsFocus && !active)
                continue;
            SCOPED_TRACE(std::string(end.what) + (active ? ", window active" : ", another window active"));
            Rig rig(-280, 0, -100);
            rig.window.show();
            QWidget elsewhere;
            if (active) {
                ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.window));
            } else {
                elsewhere.show();
                elsewhere.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
            }
            SendMouse(rig.upDown, QEvent::MouseButtonPress, upArrow(rig));
            QTest::qWait(500);
            const auto held = rig.seen.size();
            ASSERT_GE(held, 2u);

            end.happen(rig);
            QTest::qWait(300);
            EXPECT_EQ(rig.seen.size(), held);
            EXPECT_EQ(rig.upDown->Position(), -100 + int(held));
        }
    }
}

// The value lives in a value box beside it: the spin box shows only its
// arrows and takes the keyboard focus itself.
TEST(UpDown, ShowsOnlyItsArrowsAndTakesTheFocusItself)
{
    Rig rig(-280, 0, 0);
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    EXPECT_FALSE(rig.upDown->findChild<QLineEdit *>()->isVisible());
    EXPECT_TRUE(rig.upDown->findChild<QLineEdit *>()->text().isEmpty());
    rig.upDown->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(rig.upDown->hasFocus());
    EXPECT_EQ(rig.upDown->Min(), -280);
    EXPECT_EQ(rig.upDown->Max(), 0);
    EXPECT_EQ(Tag(rig.upDown), 2);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(rig.upDown)->role(), QAccessible::SpinBox);
}
