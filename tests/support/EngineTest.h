// Test fixture: a fresh headless world per test, the log captured, and unexpected errors failing the test.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/base/Debug.h"

namespace wltest {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { wl::Debug::SetConsoleEnabled(false); }
    void TearDown() override {
        if (!expectErrors) {
            for (auto& line : log.Lines())
                if (line.level == wl::LogLevel::Error) ADD_FAILURE() << "unexpected error in the log: " << line.text;
        }
        world.Reset();
    }
    // A test that provokes an error sets this and checks the log itself.
    bool expectErrors = false;
    wl::HeadlessWorld world;
    wl::LogCapture log;
};

}  // namespace wltest
