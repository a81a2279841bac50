#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
    std::vector<std::string> Errors() const;
    std::vector<std::string> Lines() const;

private:
    struct Line {
        bool error;
        std::string text;
    };
    std::vector<Line> _logged;
    std::filesystem::path _folder;
};

}  // namespace FrameworkFeaturesTest
