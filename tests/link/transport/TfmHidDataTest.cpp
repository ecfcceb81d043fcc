#include "link/dialogs/TfmHidData.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace marlo {
namespace {

// Lines gather only while the monitor is visible; the newest is selected; Clear empties the list.
TEST(TfmHidDataTest, GathersWhileVisibleAndClears) {
    TfmHidData monitor;
    EXPECT_EQ(monitor.windowTitle(), "Hid Data");
    EXPECT_FALSE(monitor.isModal());
    monitor.AppendLine(QStringLiteral("NET W 10 02 "));
    EXPECT_EQ(monitor.hbHidData->count(), 0);

    monitor.show();
    monitor.AppendLine(QStringLiteral("NET W 10 02 00 01 01 12 10 03 13 "));
    monitor.AppendLine(QStringLiteral("NET R 10 02 01 00 01 01 10 03 00 "));
    ASSERT_EQ(monitor.hbHidData->count(), 2);
    EXPECT_EQ(monitor.hbHidData->currentRow(), 1);
    EXPECT_EQ(monitor.hbHidData->item(0)->text(), "NET W 10 02 00 01 01 12 10 03 13 ");

    monitor.hide();
    monitor.AppendLine(QStringLiteral("COM W 10 "));
    EXPECT_EQ(monitor.hbHidData->count(), 2);  // kept while hidden, nothing added

    monitor.show();
    EXPECT_EQ(monitor.bnClear->text(), "Clear");
    QTest::mouseClick(monitor.bnClear, Qt::LeftButton);
    EXPECT_EQ(monitor.hbHidData->count(), 0);
}

}  // namespace
}  // namespace marlo
