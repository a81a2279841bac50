#include "SystemsFixture.h"

#include "engine/storage/MemoryDataFolder.h"
#include "services/SingletonRegistry.h"

namespace FrameworkSystemsTest {

void SystemsFixture::SetUp() {
    _folder = std::make_unique<Engine::ScopedDataFolder>(std::make_shared<Engine::MemoryDataFolder>());
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
        _logged.push_back({level, std::string(line)});
    });
}

void SystemsFixture::TearDown() {
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Engine::Log::SetSink({});
    _folder.reset();
}

std::vector<std::string> SystemsFixture::Lines(Engine::LogLevel level) const {
    std::vector<std::string> lines;
    for (const Line& line : _logged)
        if (line.level == level) lines.push_back(line.text);
    return lines;
}

}  // namespace FrameworkSystemsTest
