#include "ControlTestSupport.h"
#include "widgets/ComboBox.h"

#include <QAbstractItemView>
#include <QTest>
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace marlo;
using namespace marlo::test;

namespace {

struct Case
{
    const char *what;
    std::function<void(ComboBox &)> action;
    QStringList events;
    int end;
};

} // namespace

// Items "6dB".."24dB", index 1 at the start.
TEST(ComboBox, PickedComesFromTheUsersChoiceOnlyAndTheWheelPassesThrough)
{
    const std::vector<Case> cases = {
        {"code sets the index", [](ComboBox &c) { c.SetItemIndex(3); }, {}, 3},
        {"QComboBox::setCurrentIndex from code", [](ComboBox &c) { c.setCurrentIndex(0); }, {}, 0},
        {"key Down picks the next", [](ComboBox &c) { QTest::keyClick(&c, Qt::Key_Down); }, {"picked 2"}, 2},
        {"key Up picks the one before", [](ComboBox &c) { QTest::keyClick(&c, Qt::Key_Up); }, {"picked 0"}, 0},
        {"a pick in the open list",
         [](ComboBox &c) {
             c.showPopup();
             EXPECT_TRUE(WaitUntil([&] { return c.view()->isVisible(); }, 1000));
             QTest::keyClick(c.view(), Qt::Key_Down);
             QTest::keyClick(c.view(), Qt::Key_Return);
         },
         {"picked 2"}, 2},
        {"the wheel changes nothing and is left to the page",
         [](ComboBox &c) { EXPECT_FALSE(SendWheel(&c, -120)); }, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        ComboBox combo(&window, QStringLiteral("rzcLowCutSlopInA"),
                       {QStringLiteral("6dB"), QStringLiteral("12dB"), QStringLiteral("18dB"), QStringLiteral("24dB")}, 1,
                       0);
        combo.setGeometry(5, 5, 80, 22);
        window.show();
        QStringList seen;
        QObject::connect(&combo, &ComboBox::picked, &combo, [&](ComboBox *sender, int index) {
            seen << QStringLiteral("picked %1").arg(index);
            EXPECT_EQ(sender->ItemIndex(), index);
        });
        c.action(combo);
        EXPECT_EQ(seen, c.events);
        EXPECT_EQ(combo.ItemIndex(), c.end);
    }
}
