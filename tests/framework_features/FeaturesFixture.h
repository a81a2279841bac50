#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

namespace FrameworkFeaturesTest {

// The log captured and a folder of the test's own on disk, removed afterwards.
class FeaturesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& Folder() const { return _folder; }
    // Creates a file of a few bytes under the folder and gives its path.
    std::filesystem::path MakeFile(const std::string& name) const;
    // The captured error lines, and every line.
    std::vector<std::string> Errors() const { return _log->Lines(Engine::LogLevel::Error); }
    std::vector<std::string> Lines() const { return _log->Lines(); }

private:
    std::optional<TestSupport::LogCapture> _log;
    std::filesystem::path _folder;
};

}  // namespace FrameworkFeaturesTest
