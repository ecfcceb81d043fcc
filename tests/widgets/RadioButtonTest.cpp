/*
 * These tests check when a pair of radio buttons raise clickedRadio: when a button becomes checked
 * by code, by the mouse or by an accessibility Toggle or Press action, and not when code unchecks
 * a button or re-checks the checked one. Each case builds a fresh Rig, so no state passes between
 * cases. The handler records the sender's name together with both buttons' checked states read at
 * that moment. The test then compares that log and the final states with the case's expectations.
 */
#include "ControlTestSupport.h"
#include "widgets/RadioButton.h"

#include <QTest>
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace marlo;
using namespace marlo::test;

namespace {

// Owns the window by value. The two buttons are created as its children, so Qt deletes them along
// with it.
struct Rig
{
    QWidget window;
    RadioButton *gain;
    RadioButton *phase;
    QStringList seen;

    Rig()
    {
        window.resize(200, 40);
        gain = new RadioButton(&window, QStringLiteral("rbShowGainInA"), QStringLiteral("Gain"), 0);
        gain->setGeometry(5, 5, 80, 20);
        phase = new RadioButton(&window, QStringLiteral("rbShowPhaseInA"), QStringLiteral("Phase"), 0);
        phase->setGeometry(100, 5, 80, 20);
        // Gain is checked before the handlers are connected, so this start-up change is never
        // logged. Every expected event list therefore begins empty.
        gain->SetChecked(true);
        // Each connection uses the button itself as its context object, so the lambda is dropped
        // once that button is destroyed.
        for (RadioButton *button : {gain, phase})
            QObject::connect(button, &RadioButton::clickedRadio, button, [this](RadioButton *sender) {
                // The group is settled when the handler runs.
                seen << sender->objectName() + QStringLiteral(" (gain %1, phase %2)").arg(gain->Checked()).arg(phase->Checked());
            });
    }
};

struct Case
{
    const char *what;
    std::function<void(Rig &)> action;
    QStringList events;
    bool gainChecked;
};

} // namespace

// Start: Gain checked.
TEST(RadioButton, ClickIsRaisedWhenAButtonBecomesCheckedWhoeverChecksIt)
{
    // For example, "and back by code" checks Phase and then Gain. It logs two events, and the
    // second shows gain 1, phase 0, because the partner is already unchecked when the handler
    // runs.
    const std::vector<Case> cases = {
        {"code checks the unchecked one", [](Rig &r) { r.phase->SetChecked(true); },
         {"rbShowPhaseInA (gain 0, phase 1)"}, false},
        {"code checks the checked one", [](Rig &r) { r.gain->SetChecked(true); }, {}, true},
        {"code unchecks", [](Rig &r) { r.phase->SetChecked(false); }, {}, true},
        {"mouse on the unchecked one", [](Rig &r) { QTest::mouseClick(r.phase, Qt::LeftButton); },
         {"rbShowPhaseInA (gain 0, phase 1)"}, false},
        {"mouse on the checked one changes nothing", [](Rig &r) { QTest::mouseClick(r.gain, Qt::LeftButton); }, {},
         true},
        {"screen reader Toggle", [](Rig &r) { Actions(r.phase)->doAction(QAccessibleActionInterface::toggleAction()); },
         {"rbShowPhaseInA (gain 0, phase 1)"}, false},
        {"screen reader Press",
         [](Rig &r) {
             Actions(r.phase)->doAction(QAccessibleActionInterface::pressAction());
             // Waits up to 1000 ms until something is logged, so an event raised after doAction
             // returns still counts before the comparison.
             EXPECT_TRUE(WaitUntil([&] { return !r.seen.isEmpty(); }, 1000));
         },
         {"rbShowPhaseInA (gain 0, phase 1)"}, false},
        {"and back by code", [](Rig &r) {
             r.phase->SetChecked(true);
             r.gain->SetChecked(true);
         },
         {"rbShowPhaseInA (gain 0, phase 1)", "rbShowGainInA (gain 1, phase 0)"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new Rig per case restarts every case with Gain checked and an empty log.
        Rig rig;
        rig.window.show();
        c.action(rig);
        EXPECT_EQ(rig.seen, c.events);
        EXPECT_EQ(rig.gain->Checked(), c.gainChecked);
        // Exactly one of the two buttons must end up checked.
        EXPECT_EQ(rig.phase->Checked(), !c.gainChecked);
    }
}
