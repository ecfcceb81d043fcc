/*
 * Checks that every way of activating the two button types (mouse, space bar, Click() from code,
 * accessibility Toggle and Press) runs the click handler once with Active already updated, and
 * that setting Active from code changes state without a click. Each case builds a fresh Rig, runs
 * its action, then compares the handler log and the toggle's final Active and checked state with
 * the expected values.
 */
#include "ControlTestSupport.h"
#include "widgets/VrButtons.h"

#include <QTest>
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace marlo;
using namespace marlo::test;

namespace {

// Window that parents both buttons, plus a log that each click handler appends to.
struct Rig
{
    QWidget window;
    ToggleButton *toggle;
    PushButton *push;
    // Handler log in call order; a toggle entry reads Active inside the handler, so "toggle on"
    // from an inactive start shows the flip came before the signal.
    QStringList seen;

    explicit Rig(bool active)
    {
        window.resize(200, 40);
        toggle = new ToggleButton(&window, QStringLiteral("vrbEqShowAllInA"), QStringLiteral("Show all"), 0);
        toggle->setGeometry(5, 5, 80, 24);
        toggle->SetActive(active);
        push = new PushButton(&window, QStringLiteral("vrbEqResetInA"), QStringLiteral("Reset"), 0);
        push->setGeometry(100, 5, 80, 24);
        QObject::connect(toggle, &ToggleButton::clickedToggle, toggle, [this](ToggleButton *sender) {
            seen << QStringLiteral("toggle ") + (sender->Active() ? "on" : "off");
        });
        QObject::connect(push, &PushButton::clickedPush, push, [this](PushButton *) { seen << QStringLiteral("push"); });
    }

    // Fires the accessibility Press action, then waits up to 1000 ms for a new log entry, so a
    // click delivered after doAction returns still counts; the expectation fails if none arrives.
    void press(QWidget *button)
    {
        const auto before = seen.size();
        Actions(button)->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(WaitUntil([&] { return seen.size() > before; }, 1000)) << "no click after Press";
    }
};

struct Case
{
    const char *what;
    bool active;
    std::function<void(Rig &)> action;
    // Expected handler log; empty means no click may fire.
    QStringList events;
    // Expected Active and checked state of the toggle afterwards.
    bool endActive;
};

} // namespace

TEST(VrButtons, ActiveFlipsBeforeTheClickEveryWayTheUserGivesItAndSilentlyFromCode)
{
    const std::vector<Case> cases = {
        {"mouse on an inactive toggle", false, [](Rig &r) { QTest::mouseClick(r.toggle, Qt::LeftButton); },
         {"toggle on"}, true},
        {"mouse on an active toggle", true, [](Rig &r) { QTest::mouseClick(r.toggle, Qt::LeftButton); },
         {"toggle off"}, false},
        {"space bar", false, [](Rig &r) { QTest::keyClick(r.toggle, Qt::Key_Space); }, {"toggle on"}, true},
        {"code sets Active: no click", false, [](Rig &r) { r.toggle->SetActive(true); }, {}, true},
        {"Click() from code: the handler runs, Active stays", true, [](Rig &r) { r.toggle->Click(); }, {"toggle on"},
         true},
        {"screen reader Toggle", false,
         [](Rig &r) { Actions(r.toggle)->doAction(QAccessibleActionInterface::toggleAction()); }, {"toggle on"}, true},
        {"screen reader Toggle on an active one", true,
         [](Rig &r) { Actions(r.toggle)->doAction(QAccessibleActionInterface::toggleAction()); }, {"toggle off"},
         false},
        {"screen reader Press", false, [](Rig &r) { r.press(r.toggle); }, {"toggle on"}, true},
        {"push button by mouse", false, [](Rig &r) { QTest::mouseClick(r.push, Qt::LeftButton); }, {"push"}, false},
        {"push button by space bar", false, [](Rig &r) { QTest::keyClick(r.push, Qt::Key_Space); }, {"push"}, false},
        {"push button by Click()", false, [](Rig &r) { r.push->Click(); }, {"push"}, false},
        {"push button by screen reader Press", false, [](Rig &r) { r.press(r.push); }, {"push"}, false},
    };
    // A fresh Rig per case keeps one case's state and log out of the next; SCOPED_TRACE names the
    // failing case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig(c.active);
        rig.window.show();
        c.action(rig);
        EXPECT_EQ(rig.seen, c.events);
        EXPECT_EQ(rig.toggle->Active(), c.endActive);
        EXPECT_EQ(rig.toggle->isChecked(), c.endActive) << "screen readers read the checked state";
        // The push button must stay non-checkable whatever the action.
        EXPECT_FALSE(rig.push->isCheckable());
    }
}
