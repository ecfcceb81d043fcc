#include <QCoreApplication>
#include <gtest/gtest.h>

// Timers and queued calls need an application object on the test thread.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
