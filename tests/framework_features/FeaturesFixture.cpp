/*
 * Gives each test an empty folder and a fresh log capture, and clears both away afterwards.
 */
#include "FeaturesFixture.h"

#include <unistd.h>

#include <fstream>

namespace FrameworkFeaturesTest {

void FeaturesFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs running side by side out of each other's folders.
    _folder = std::filesystem::temp_directory_path() /
              ("bj-features-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    _log.emplace();
}

void FeaturesFixture::TearDown() {
    _log.reset();
    // With an error code the removal does not throw, so leftovers cannot fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::filesystem::path FeaturesFixture::MakeFile(const std::string& name) const {
    const std::filesystem::path path = _folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "picture";
    return path;
}

}  // namespace FrameworkFeaturesTest
