#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"

namespace EngineTest {

// A fresh engine per test: no scenes, tweens, routines or clock left over from another test,
// and the log's warnings and errors captured so a test can read them. The screen has the
// reference canvas's own shape and size, so canvas units are pixels.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::Screen::SetSize(768, 1366);
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
            if (level >= Engine::LogLevel::Warning) logged.emplace_back(line);
        });
    }
    void TearDown() override {
        Engine::FrameLoop::Reset();
        Engine::Log::SetSink({});
    }
    // Runs `frames` frames of `seconds` each.
    static void Run(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::Tick(seconds);
    }

    std::vector<std::string> logged;
};

}  // namespace EngineTest
