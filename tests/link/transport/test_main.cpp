#include <QApplication>

#include <gtest/gtest.h>

// Links post to the event loop and the monitor is a widget: one application object for all tests.
int main(int argc, char** argv) {
    // Widgets always render offscreen here, also while ctest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
