/*
 * Checks that ComboBox raises picked only when the user chooses an item (arrow keys or a pick in
 * the open list), never when code sets the index, and that it leaves wheel events unaccepted. Each
 * case builds a fresh window and box, records every picked signal, runs one action, then compares
 * the recorded signals and the final ItemIndex. A second test checks that the drop-down list is
 * created only at the first showPopup. It also checks that the list then takes the font, delegate
 * class and palette a plain QComboBox gets from the same font and style sheet.
 */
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

// One row of the table: a label for the trace, what is done to the box, the picked signals
// expected in order, and the ItemIndex it must end on.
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
    // The box starts at index 1, so Down ends on 2 and Up on 0; the wheel row expects 1 because
    // nothing may change.
    const std::vector<Case> cases = {
        {"code sets the index", [](ComboBox &c) { c.SetItemIndex(3); }, {}, 3},
        {"QComboBox::setCurrentIndex from code", [](ComboBox &c) { c.setCurrentIndex(0); }, {}, 0},
        {"key Down picks the next", [](ComboBox &c) { QTest::keyClick(&c, Qt::Key_Down); }, {"picked 2"}, 2},
        {"key Up picks the one before", [](ComboBox &c) { QTest::keyClick(&c, Qt::Key_Up); }, {"picked 0"}, 0},
        {"a pick in the open list",
         [](ComboBox &c) {
             // The list view is polled for up to 1000 ms until it is visible, so the keys below
             // reach a shown list.
             c.showPopup();
             EXPECT_TRUE(WaitUntil([&] { return c.view()->isVisible(); }, 1000));
             // Down moves the list's current row from 1 to 2, and Return commits it, which must
             // give exactly one "picked 2".
             QTest::keyClick(c.view(), Qt::Key_Down);
             QTest::keyClick(c.view(), Qt::Key_Return);
         },
         {"picked 2"}, 2},
        {"the wheel changes nothing and is left to the page",
         [](ComboBox &c) { EXPECT_FALSE(SendWheel(&c, -120)); }, {}, 1},
    };
    // Every case gets its own window and box, so no index or connection carries over from the row
    // before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        ComboBox combo(&window, QStringLiteral("rzcLowCutSlopInA"),
                       {QStringLiteral("6dB"), QStringLiteral("12dB"), QStringLiteral("18dB"), QStringLiteral("24dB")}, 1,
                       0);
        combo.setGeometry(5, 5, 80, 22);
        window.show();
        QStringList seen;
        // The handler also checks that ItemIndex already equals the emitted index, so receivers
        // reading the box see the new choice.
        QObject::connect(&combo, &ComboBox::picked, &combo, [&](ComboBox *sender, int index) {
            seen << QStringLiteral("picked %1").arg(index);
            EXPECT_EQ(sender->ItemIndex(), index);
        });
        c.action(combo);
        // The two code rows expect an empty list: SetItemIndex and setCurrentIndex must change the
        // index without raising picked.
        EXPECT_EQ(seen, c.events);
        EXPECT_EQ(combo.ItemIndex(), c.end);
    }
}

// The drop-down list is built when it is first opened, and then looks as the
// list of a plain combo box given the same font and style sheet does, whether
// they were set before the box was first shown or after.
TEST(ComboBox, ItsListIsBuiltAtTheFirstOpeningWithTheLookOfAPlainBoxList)
{
    struct Step
    {
        const char *what;
        bool lookBeforeShowing;  // else after the box was shown
    };
    const Step steps[] = {{"font and sheet set before the first showing", true},
                          {"font and sheet set after the first showing", false}};
    const QStringList items = {QStringLiteral("6dB"), QStringLiteral("12dB"), QStringLiteral("18dB")};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        QWidget window;
        ComboBox combo(&window, QStringLiteral("rzcLowCutSlopInA"), items, 1, 0);
        QComboBox plain(&window);
        plain.addItems(items);
        combo.setGeometry(5, 5, 80, 22);
        plain.setGeometry(5, 40, 80, 22);
        QFont font = combo.font();
        font.setPixelSize(17);
        font.setBold(true);
        const QString sheet = QStringLiteral("QComboBox { background-color: #203040; }");
        auto dress = [&] {
            // The cast gives the initializer list one element type; ComboBox* and QComboBox* would
            // otherwise deduce different types.
            for (QComboBox *box : {static_cast<QComboBox *>(&combo), &plain}) {
                box->setFont(font);
                box->setStyleSheet(sheet);
            }
        };
        if (step.lookBeforeShowing) {
            dress();
            window.show();
            // Before the first showPopup no QAbstractItemView child may exist, because the list is
            // only created when it is opened.
            EXPECT_EQ(combo.findChild<QAbstractItemView *>(), nullptr) << "the list was built before it was opened";
        } else {
            window.show();
            dress();
        }
        combo.showPopup();
        plain.showPopup();
        ASSERT_TRUE(WaitUntil([&] { return combo.view()->isVisible(); }, 1000));
        EXPECT_EQ(combo.view()->window()->font(), plain.view()->window()->font());
        EXPECT_EQ(combo.view()->font().toString(), plain.view()->font().toString());
        // Equal to the plain box alone is not enough: the popup window must carry the very font
        // given to the box (17 px, bold).
        EXPECT_EQ(combo.view()->window()->font().toString(), font.toString());
        EXPECT_STREQ(combo.itemDelegate()->metaObject()->className(), plain.itemDelegate()->metaObject()->className());
        EXPECT_EQ(combo.view()->window()->palette(), plain.view()->window()->palette());
        combo.hidePopup();
        plain.hidePopup();
    }
}
