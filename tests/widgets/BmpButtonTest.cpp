/*
 * Tests how BmpButton's Down state responds to the mouse, the keyboard, code and screen-reader
 * actions. Each case builds a fresh Rig, shows it and runs one action. It then compares two things
 * with what was expected: the clicks the clickedButton handler recorded, together with Down as the
 * handler read it, and the names of the buttons left Down. Every button's isChecked must also
 * equal Down. A second test checks which buttons report themselves as checkable to accessibility.
 */
#include "ControlTestSupport.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"

#include <QTest>
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using namespace marlo;
using namespace marlo::test;

namespace {

// Group numbers passed to the buttons. Buttons of Bands are made with allowAllUp false, so one of
// them stays Down; the Latching button is made with allowAllUp true, so it can be let go.
constexpr int Bands = 5;     // one-of-many, like the band buttons
constexpr int Latching = 7;  // GroupIndex with AllowAllUp, like a mute button

// One page's worth of buttons: three band buttons of one group, a latching
// button, a plain button, and a band button of the same group number under
// another parent (another channel's strip) that must never be touched.
struct Rig
{
    // The window owns both strips, and the strips own the buttons, so destroying the Rig deletes
    // them all. The map only points at them.
    QWidget window;
    QWidget *strip;
    QWidget *otherStrip;
    // A std::map keeps the names sorted, so downOnes lists names alphabetically, and every
    // expected down list is written in that order.
    std::map<QString, BmpButton *> buttons;
    // One entry per clickedButton emission, in order, as "name down" or "name up".
    QStringList seen;

    // eq1 and eq1other share group number 5 but sit under different parents. Both being Down at
    // the start lets each case show that a group is only enforced within one parent.
    Rig()
    {
        window.resize(400, 100);
        strip = new QWidget(&window);
        strip->setGeometry(0, 0, 400, 50);
        otherStrip = new QWidget(&window);
        otherStrip->setGeometry(0, 50, 400, 50);
        add(strip, "eq1", Bands, false, BmpButton::Look::Teal);
        add(strip, "eq2", Bands, false, BmpButton::Look::Teal);
        add(strip, "eq3", Bands, false, BmpButton::Look::Teal);
        add(strip, "mute", Latching, true, BmpButton::Look::Mute);
        add(strip, "plain", 0, false, BmpButton::Look::Plain);
        add(otherStrip, "eq1other", Bands, false, BmpButton::Look::Teal);
        // Setting Down from code emits no click, which is why seen is empty when each case begins.
        buttons["eq1"]->SetDown(true);
        buttons["eq1other"]->SetDown(true);
    }

    void add(QWidget *parent, const char *name, int group, bool allowAllUp, BmpButton::Look look)
    {
        auto *button = new BmpButton(parent, QString::fromLatin1(name), QString::fromLatin1(name), 0, group, allowAllUp, look);
        // x is taken from the count before insertion: the five strip buttons land at 0, 60, 120,
        // 180 and 240, and the sixth, eq1other, wraps to 0 in the other strip, so no two buttons
        // overlap.
        button->setGeometry(int(buttons.size() % 5) * 60, 5, 55, 24);
        buttons[QString::fromLatin1(name)] = button;
        // Each click with the Down state the handler reads.
        QObject::connect(button, &BmpButton::clickedButton, button, [this](BmpButton *sender) {
            // The handler identifies buttons by objectName, so the first string passed to the
            // constructor is what the expected events name. Using the button as the connection's
            // context ends the connection when the button is destroyed.
            seen << sender->objectName() + (sender->Down() ? " down" : " up");
        });
    }

    // at() throws for an unknown name instead of inserting a null entry.
    BmpButton *operator[](const char *name) { return buttons.at(QString::fromLatin1(name)); }

    QStringList downOnes() const
    {
        QStringList down;
        for (const auto &[name, button] : buttons)
            if (button->Down())
                down << name;
        return down;
    }
};

struct Case
{
    const char *what;
    std::function<void(Rig &)> action;
    // Expected clicks in the exact order they must arrive; an empty list means the action must
    // stay silent.
    QStringList events;
    QStringList down; // every button Down at the end, by name
};

void mouse(Rig &r, const char *name)
{
    QTest::mouseClick(r[name], Qt::LeftButton);
}

void press(Rig &r, const char *name)
{
    // The screen reader's Press ends in Qt's animated click, a moment later.
    const auto before = r.seen.size();
    // The count is taken before the action so that an earlier click cannot satisfy the wait. The
    // wait gives up after 1000 ms and fails the expectation.
    Actions(r[name])->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(WaitUntil([&] { return r.seen.size() > before; }, 1000)) << "no click after Press";
}

void toggle(Rig &r, const char *name)
{
    // There is no wait here: the expected events show that Toggle reaches the handler before
    // doAction returns.
    Actions(r[name])->doAction(QAccessibleActionInterface::toggleAction());
}

} // namespace

// The start of every row: eq1 Down in its strip and eq1other Down in the
// other strip, everything else up.
TEST(BmpButton, DownChangesBeforeTheClickAndCodeChangesItSilentlyWithinTheGroupUnderOneParent)
{
    // Since every case starts from the same fresh Rig, the cases are independent. "code sets the
    // Down band up" shows that a button of a group without allowAllUp refuses to be released by
    // code. The Click() case shows that the handler sees Down unchanged, hence "mute up".
    const std::vector<Case> cases = {
        {"mouse on a plain button: a click, never Down", [](Rig &r) { mouse(r, "plain"); }, {"plain up"},
         {"eq1", "eq1other"}},
        {"code sets a plain button Down: nothing latches", [](Rig &r) { r["plain"]->SetDown(true); }, {},
         {"eq1", "eq1other"}},
        {"mouse on a latching button: Down before the click", [](Rig &r) { mouse(r, "mute"); }, {"mute down"},
         {"eq1", "eq1other", "mute"}},
        {"mouse twice on a latching button: up again",
         [](Rig &r) {
             mouse(r, "mute");
             mouse(r, "mute");
         },
         {"mute down", "mute up"}, {"eq1", "eq1other"}},
        {"code latches and releases a latching button",
         [](Rig &r) {
             r["mute"]->SetDown(true);
             r["mute"]->SetDown(false);
             r["mute"]->SetDown(true);
         },
         {}, {"eq1", "eq1other", "mute"}},
        {"mouse on another band: it goes Down, the group's other lets go", [](Rig &r) { mouse(r, "eq2"); },
         {"eq2 down"}, {"eq1other", "eq2"}},
        {"mouse on the band that is Down: it stays Down and still clicks", [](Rig &r) { mouse(r, "eq1"); },
         {"eq1 down"}, {"eq1", "eq1other"}},
        {"code sets another band Down: silent, the group's other lets go",
         [](Rig &r) { r["eq3"]->SetDown(true); }, {}, {"eq1other", "eq3"}},
        {"code sets the Down band up: a one-of-many stays Down", [](Rig &r) { r["eq1"]->SetDown(false); }, {},
         {"eq1", "eq1other"}},
        {"Click() from code: the handler runs, Down stays",
         [](Rig &r) {
             r["mute"]->Click();
             r["eq2"]->Click();
         },
         {"mute up", "eq2 up"}, {"eq1", "eq1other"}},
        {"ReleaseGroup lets every band of the strip go",
         [](Rig &r) { BmpButton::ReleaseGroup(r.strip, Bands); }, {}, {"eq1other"}},
        {"ReleaseGroup of a latching group",
         [](Rig &r) {
             r["mute"]->SetDown(true);
             BmpButton::ReleaseGroup(r.strip, Latching);
         },
         {}, {"eq1", "eq1other"}},
        {"ReleaseGroup of no parent or group 0 does nothing",
         [](Rig &r) {
             BmpButton::ReleaseGroup(nullptr, Bands);
             BmpButton::ReleaseGroup(r.strip, 0);
         },
         {}, {"eq1", "eq1other"}},
        {"space bar on a latching button", [](Rig &r) { QTest::keyClick(r["mute"], Qt::Key_Space); }, {"mute down"},
         {"eq1", "eq1other", "mute"}},
        {"screen reader Press on a latching button", [](Rig &r) { press(r, "mute"); }, {"mute down"},
         {"eq1", "eq1other", "mute"}},
        {"screen reader Press on another band", [](Rig &r) { press(r, "eq3"); }, {"eq3 down"}, {"eq1other", "eq3"}},
        {"screen reader Press on a plain button", [](Rig &r) { press(r, "plain"); }, {"plain up"},
         {"eq1", "eq1other"}},
        {"screen reader Toggle on a latching button: the handler runs, as for a click",
         [](Rig &r) { toggle(r, "mute"); }, {"mute down"}, {"eq1", "eq1other", "mute"}},
        {"screen reader Toggle twice on a latching button",
         [](Rig &r) {
             toggle(r, "mute");
             toggle(r, "mute");
         },
         {"mute down", "mute up"}, {"eq1", "eq1other"}},
        {"screen reader Toggle on another band", [](Rig &r) { toggle(r, "eq2"); }, {"eq2 down"},
         {"eq1other", "eq2"}},
        {"screen reader Toggle on the Down band: it stays Down and clicks", [](Rig &r) { toggle(r, "eq1"); },
         {"eq1 down"}, {"eq1", "eq1other"}},
        {"setChecked from outside takes the click path too", [](Rig &r) { r["mute"]->setChecked(true); },
         {"mute down"}, {"eq1", "eq1other", "mute"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.window.show();
        c.action(rig);
        // QStringList comparison is ordered, so the clicks must arrive in the listed order as well
        // as match in number.
        EXPECT_EQ(rig.seen, c.events);
        EXPECT_EQ(rig.downOnes(), c.down);
        // Screen readers read the checked state: it follows Down everywhere.
        for (const auto &[name, button] : rig.buttons)
            EXPECT_EQ(button->isChecked(), button->Down()) << name.toStdString();
    }
}

// Which buttons a screen reader sees as on/off buttons: the latching and the
// one-of-many ones; a GroupIndex given after construction counts as well.
TEST(BmpButton, LatchingButtonsAreCheckableForScreenReadersWhateverWayTheGroupWasGiven)
{
    QWidget parent;
    BmpButton plain(&parent, QStringLiteral("bStore"), QStringLiteral("Store"));
    BmpButton latching(&parent, QStringLiteral("rzbMuteInA"), QStringLiteral("Mute"), 0, 3, true, BmpButton::Look::Mute);
    // Made without a group, so it starts out not checkable.
    BmpButton later(&parent, QStringLiteral("rzbUnit0"), QStringLiteral("ms"));
    EXPECT_FALSE(plain.isCheckable());
    EXPECT_TRUE(latching.isCheckable());
    // A group given after construction must make the button checkable, just as a group given to
    // the constructor does.
    SetGroupIndex(&later, 12);
    EXPECT_TRUE(later.isCheckable());
    later.SetDown(true);
    EXPECT_TRUE(later.Down());
    // The accessible state must follow SetDown from code, not only clicks.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&later)->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&later)->state().checkable);
}
