#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/LogCapture.h"

namespace FrameworkSystemsTest {

// The log captured, no singletons left from another test, and a data folder in memory (the
// sound player keeps its mute switches in the settings).
class SystemsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The captured lines at `level`.
    std::vector<std::string> Lines(Engine::LogLevel level) const { return _log->Lines(level); }

private:
    std::optional<TestSupport::LogCapture> _log;
    std::unique_ptr<Engine::ScopedDataFolder> _folder;
};

}  // namespace FrameworkSystemsTest
