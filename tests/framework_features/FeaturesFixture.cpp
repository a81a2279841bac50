#include "FeaturesFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"

namespace FrameworkFeaturesTest {

void FeaturesFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    _folder = std::filesystem::temp_directory_path() /
              ("bj-features-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
        _logged.push_back({level == Engine::LogLevel::Error, std::string(line)});
    });
}

void FeaturesFixture::TearDown() {
    Engine::Log::SetSink({});
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::filesystem::path FeaturesFixture::MakeFile(const std::string& name) const {
    const std::filesystem::path path = _folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "picture";
    return path;
}

std::vector<std::string> FeaturesFixture::Errors() const {
    std::vector<std::string> errors;
    for (const Line& line : _logged)
        if (line.error) errors.push_back(line.text);
    return errors;
}

std::vector<std::string> FeaturesFixture::Lines() const {
    std::vector<std::string> lines;
    for (const Line& line : _logged) lines.push_back(line.text);
    return lines;
}

}  // namespace FrameworkFeaturesTest
