#include "ControlTestSupport.h"
#include "support/LostRelease.h"
#include "widgets/Fader.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace marlo;
using namespace marlo::test;

namespace {

// A fader as the pages build one, with every change event written down:
// the Position the handler reads and whether QAbstractSlider's value (what a
// screen reader reads) already agrees with it.
struct Rig
{
    QWidget window;
    Fader *fader;
    std::vector<int> seen;
    bool valueInSync = true;

    Rig(int min, int max, int start, int pageSize = 10)
    {
        window.resize(60, 200);
        fader = new Fader(&window, QStringLiteral("isEqGainInA"), min, max, 0, pageSize);
        fader->setGeometry(10, 10, 24, 160);
        fader->SetPosition(start);
        QObject::connect(fader, &Fader::changed, fader, [this](Fader *sender) {
            seen.push_back(sender->Position());
            valueInSync = valueInSync && sender->value() == sender->Position();
        });
    }

    QPoint capCentre() const { return fader->capRect().center(); }
};

using Action = std::function<void(Rig &)>;

struct Case
{
    const char *what;
    int start;
    Action action;
    std::vector<int> events;
    int end;
};

void key(Rig &r, Qt::Key k)
{
    QTest::keyClick(r.fader, k);
}

// The cap keeps the spot where it was grabbed under the pointer.
void dragCapTo(Rig &r, int position)
{
    const QPoint from = r.capCentre();
    const QPoint to = from + QPoint(0, r.fader->positionToPixel(position) - r.fader->positionToPixel(r.fader->Position()));
    SendMouse(r.fader, QEvent::MouseButtonPress, from);
    SendMouse(r.fader, QEvent::MouseMove, to);
    SendMouse(r.fader, QEvent::MouseButtonRelease, to);
}

} // namespace

// Range 0..100, page size 10. Every row: what the change handler saw, in
// order, and where the fader ends.
TEST(Fader, EveryWayOfAskingForAPositionRaisesTheChangeExactlyWhenTheAskedValueDiffers)
{
    const std::vector<Case> cases = {
        {"code, a new position", 50, [](Rig &r) { r.fader->SetPosition(60); }, {60}, 60},
        {"code, the current position", 50, [](Rig &r) { r.fader->SetPosition(50); }, {}, 50},
        {"code, above Max is clamped", 50, [](Rig &r) { r.fader->SetPosition(150); }, {100}, 100},
        {"code, above Max while at Max still raises", 100, [](Rig &r) { r.fader->SetPosition(101); }, {100}, 100},
        {"code, below Min while at Min still raises", 0, [](Rig &r) { r.fader->SetPosition(-30); }, {0}, 0},
        {"key Up", 50, [](Rig &r) { key(r, Qt::Key_Up); }, {51}, 51},
        {"key Right", 50, [](Rig &r) { key(r, Qt::Key_Right); }, {51}, 51},
        {"key Down", 50, [](Rig &r) { key(r, Qt::Key_Down); }, {49}, 49},
        {"key Left", 50, [](Rig &r) { key(r, Qt::Key_Left); }, {49}, 49},
        {"key PageUp: one page", 50, [](Rig &r) { key(r, Qt::Key_PageUp); }, {60}, 60},
        {"key PageDown: one page", 50, [](Rig &r) { key(r, Qt::Key_PageDown); }, {40}, 40},
        {"key Up at Max asks for Max + 1", 100, [](Rig &r) { key(r, Qt::Key_Up); }, {100}, 100},
        {"key PageDown near Min", 4, [](Rig &r) { key(r, Qt::Key_PageDown); }, {0}, 0},
        {"key Home: the top", 50, [](Rig &r) { key(r, Qt::Key_Home); }, {100}, 100},
        {"key End: the bottom", 50, [](Rig &r) { key(r, Qt::Key_End); }, {0}, 0},
        {"key End at the bottom", 0, [](Rig &r) { key(r, Qt::Key_End); }, {}, 0},
        {"a key it does not use", 50, [](Rig &r) { key(r, Qt::Key_A); }, {}, 50},
        {"click in the groove above the cap: Max is on top", 50,
         [](Rig &r) { ClickAt(r.fader, {r.capCentre().x(), r.fader->capRect().top() - 5}); }, {60}, 60},
        {"click in the groove below the cap", 50,
         [](Rig &r) { ClickAt(r.fader, {r.capCentre().x(), r.fader->capRect().bottom() + 5}); }, {40}, 40},
        {"click on the cap without moving", 50, [](Rig &r) { ClickAt(r.fader, r.capCentre()); }, {}, 50},
        {"drag the cap", 50, [](Rig &r) { dragCapTo(r, 75); }, {75}, 75},
        {"drag the cap grabbed off its centre", 50,
         [](Rig &r) {
             const QPoint from = r.capCentre() + QPoint(0, 3);
             const QPoint to = from + QPoint(0, r.fader->positionToPixel(10) - r.fader->positionToPixel(50));
             SendMouse(r.fader, QEvent::MouseButtonPress, from);
             SendMouse(r.fader, QEvent::MouseMove, to);
             SendMouse(r.fader, QEvent::MouseButtonRelease, to);
         },
         {10}, 10},
        {"drag the cap past the top", 50,
         [](Rig &r) {
             const QPoint from = r.capCentre();
             SendMouse(r.fader, QEvent::MouseButtonPress, from);
             SendMouse(r.fader, QEvent::MouseMove, {from.x(), -40});
             SendMouse(r.fader, QEvent::MouseButtonRelease, {from.x(), -40});
         },
         {100}, 100},
        {"move without a press on the cap", 50,
         [](Rig &r) { SendMouse(r.fader, QEvent::MouseMove, {r.capCentre().x(), 0}); }, {}, 50},
        {"wheel one notch up", 50, [](Rig &r) { SendWheel(r.fader, 120); }, {51}, 51},
        {"wheel one notch down", 50, [](Rig &r) { SendWheel(r.fader, -120); }, {49}, 49},
        {"wheel in half notches moves once per whole notch", 50,
         [](Rig &r) {
             SendWheel(r.fader, 60);
             SendWheel(r.fader, 60);
             SendWheel(r.fader, 60);
         },
         {51}, 51},
        {"wheel with Ctrl: one page", 50, [](Rig &r) { SendWheel(r.fader, 120, Qt::ControlModifier); }, {60}, 60},
        {"screen reader sets a value", 50, [](Rig &r) { Value(r.fader)->setCurrentValue(70); }, {70}, 70},
        {"screen reader sets the current value", 50, [](Rig &r) { Value(r.fader)->setCurrentValue(50); }, {}, 50},
        {"QAbstractSlider::setValue from outside", 50, [](Rig &r) { r.fader->setValue(20); }, {20}, 20},
        {"a range that cuts Position moves it", 50, [](Rig &r) { r.fader->SetRange(0, 40); }, {40}, 40},
        {"a range that keeps Position", 50, [](Rig &r) { r.fader->SetRange(-10, 200); }, {}, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig(0, 100, c.start);
        rig.window.show();
        c.action(rig);
        EXPECT_EQ(rig.seen, c.events);
        EXPECT_EQ(rig.fader->Position(), c.end);
        EXPECT_TRUE(rig.valueInSync) << "the slider value lagged behind Position inside the handler";
        EXPECT_EQ(rig.fader->value(), c.end);
        EXPECT_EQ(Value(rig.fader)->currentValue().toInt(), c.end);
    }
}

// The handlers re-enter: a change handler that moves its own fader (a linked
// twin, a clamp of its own) raises a second change inside the first; both
// run to their end and the slider value ends on the last Position.
TEST(Fader, AHandlerThatMovesItsOwnFaderRunsAgainInside)
{
    Rig rig(0, 100, 50);
    QObject::connect(rig.fader, &Fader::changed, rig.fader, [](Fader *sender) {
        if (sender->Position() > 80)
            sender->SetPosition(80);
    });
    rig.fader->SetPosition(95);
    EXPECT_EQ(rig.seen, (std::vector<int>{95, 80}));
    EXPECT_EQ(rig.fader->Position(), 80);
    EXPECT_EQ(rig.fader->value(), 80);
    EXPECT_TRUE(rig.valueInSync);
}

// Where a new fader stands before the pages set it: 0 pulled into its range,
// and the construction raises nothing (no handler can be connected yet, but
// neither may a later SetPosition(0) be swallowed by a stale value).
TEST(Fader, StartsAtZeroPulledIntoItsRangeAndKeepsItsPageSize)
{
    struct Start
    {
        int min, max, pageSize, position;
    };
    for (const Start s : {Start{0, 300, 10, 0}, Start{-180, 0, 10, 0}, Start{9, 2999, 100, 9}, Start{-280, 120, 5, 0},
                          Start{-180, -20, 1, -20}}) {
        SCOPED_TRACE(testing::Message() << s.min << ".." << s.max);
        QWidget parent;
        Fader fader(&parent, QStringLiteral("isX"), s.min, s.max, 3, s.pageSize);
        EXPECT_EQ(fader.Position(), s.position);
        EXPECT_EQ(fader.value(), s.position);
        EXPECT_EQ(fader.Min(), s.min);
        EXPECT_EQ(fader.Max(), s.max);
        EXPECT_EQ(fader.pageStep(), s.pageSize);
        EXPECT_EQ(fader.orientation(), Qt::Vertical);
        EXPECT_EQ(fader.objectName(), QStringLiteral("isX"));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&fader)->role(), QAccessible::Slider);
        int changes = 0;
        QObject::connect(&fader, &Fader::changed, &fader, [&] { ++changes; });
        fader.SetPosition(s.position);
        EXPECT_EQ(changes, 0);
    }
}

// Max on top: the cap climbs as Position grows, and a pixel row maps back
// onto the Position drawn there, ends included.
TEST(Fader, DrawsMaxAtTheTopAndMapsPixelsBackOntoPositions)
{
    QWidget parent;
    Fader fader(&parent, QStringLiteral("isGainInA"), -280, 120, 0, 10);
    fader.setGeometry(0, 0, 24, 200);
    EXPECT_LT(fader.positionToPixel(120), fader.positionToPixel(0));
    EXPECT_LT(fader.positionToPixel(0), fader.positionToPixel(-280));
    EXPECT_EQ(fader.pixelToPosition(fader.positionToPixel(120)), 120);
    EXPECT_EQ(fader.pixelToPosition(fader.positionToPixel(-280)), -280);
    // Between the ends one pixel row covers about span / travel positions.
    const int perPixel = 400 / (fader.grooveRect().height() - 1) + 1;
    for (int position : {-100, 0, 37})
        EXPECT_NEAR(fader.pixelToPosition(fader.positionToPixel(position)), position, perPixel) << position;
    fader.SetPosition(120);
    EXPECT_GE(fader.capRect().top(), 0);
    fader.SetPosition(-280);
    EXPECT_LE(fader.capRect().bottom(), fader.height() - 1);
}

// A drag whose release never comes ends with the press: a modal dialog that
// took the release, or the fader hidden or disabled under the pointer (and
// back). A later press in the groove then only pages, and moving with that
// button held does not drag the cap along as the lost drag would.
TEST(Fader, ADragWhoseReleaseNeverCameEnds)
{
    struct End
    {
        const char *what;
        std::function<void(Rig &)> happen;
    };
    const End ends[] = {
        {"a modal dialog takes the window", [](Rig &r) { ASSERT_TRUE(OpenAndCloseModal(r.window)); }},
        {"the fader hidden and shown again",
         [](Rig &r) {
             r.fader->hide();
             r.fader->show();
         }},
        {"the fader disabled and enabled again",
         [](Rig &r) {
             r.fader->setEnabled(false);
             r.fader->setEnabled(true);
         }},
    };
    for (const End &end : ends) {
        SCOPED_TRACE(end.what);
        Rig rig(0, 240, 120, 3);
        rig.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
        SendMouse(rig.fader, QEvent::MouseButtonPress, rig.capCentre());
        ASSERT_TRUE(rig.fader->isSliderDown());
        end.happen(rig);
        EXPECT_FALSE(rig.fader->isSliderDown());

        rig.seen.clear();
        const QPoint groove(rig.capCentre().x(), rig.capCentre().y() - 30);
        SendMouse(rig.fader, QEvent::MouseButtonPress, groove);
        const QPointF top(groove.x(), 5);
        QMouseEvent held(QEvent::MouseMove, top, rig.fader->mapToGlobal(top), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(rig.fader, &held);
        SendMouse(rig.fader, QEvent::MouseButtonRelease, top.toPoint());
        EXPECT_EQ(rig.seen, std::vector<int>{123});
        EXPECT_EQ(rig.fader->Position(), 123);
    }
}
