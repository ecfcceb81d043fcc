/*
 * Checks that RunGuarded passes a normal result through, and that any escaped exception, whether
 * thrown directly or from a timer handler inside the application's loop, is recorded by the
 * scripted runner with its message (empty for a non-standard exception) and ends with code 1.
 */
#include "EditorApplication.h"
#include "ScriptedRunner.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace marlo;

namespace {

TEST(EntryPoint, AnEscapedExceptionIsShownAndEndsWithCodeOne)
{
    test::ScriptedRunner runner;
    EXPECT_EQ(RunGuarded([] { return 0; }), 0);
    EXPECT_EQ(RunGuarded([]() -> int { throw std::runtime_error("disk on fire"); }), 1);
    EXPECT_EQ(RunGuarded([]() -> int { throw 42; }), 1);
    EXPECT_EQ(runner.shown, (QStringList{"box:disk on fire", "box:"}));
}

TEST(EntryPoint, AnExceptionInAnEventHandlerEndsTheMessageLoop)
{
    test::ScriptedRunner runner;
    auto *app = static_cast<EditorApplication *>(QCoreApplication::instance());
    QTimer::singleShot(0, [] { throw std::runtime_error("handler failed"); });
    // Should the loop not end, this ends it with a code the test rejects.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(5000);
    // Code 7 from the guard would fail here, so only the thrown handler can produce 1.
    EXPECT_EQ(RunGuarded([app] { return app->run(); }), 1);
    EXPECT_EQ(runner.shown, QStringList{"box:handler failed"});
}

} // namespace
