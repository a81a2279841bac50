#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/LogCapture.h"

namespace FrameworkSocialTest {

// A headless run (the games service answers in the next frame), the log captured, a data folder
// in memory, a fresh games service and registry, and the desktop as the platform unless a test
// says otherwise.
class SocialFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Frames(int count = 1);
    // The captured lines at `level`.
    std::vector<std::string> Lines(Engine::LogLevel level) const { return _log->Lines(level); }

private:
    std::optional<TestSupport::LogCapture> _log;
    std::unique_ptr<Engine::ScopedDataFolder> _folder;
    std::unique_ptr<Engine::HeadlessApp> _app;
};

}  // namespace FrameworkSocialTest
