#pragma once
// The main window as the window tests build it: offscreen, no start-up
// connect, nothing to connect to, modal dialogs scripted, every dialog made.

#include "InertEnvironment.h"
#include "ScriptedRunner.h"
#include "TfmMain.h"

#include <gtest/gtest.h>

namespace marlo::test {

struct WindowFixture : ::testing::Test
{
    ScriptedRunner runner;
    InertEnvironment environment;
    TfmMain window{LanguageTable::builtIn(), environment, TfmMain::StartOptions{false}};

    void SetUp() override { window.CreateDialogs(); }
};

} // namespace marlo::test
