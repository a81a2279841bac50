#include "SocialFixture.h"

#include "engine/core/RunningPlatform.h"
#include "engine/storage/MemoryDataFolder.h"
#include "platform/games/OfflineGamesService.h"
#include "services/SingletonRegistry.h"

namespace FrameworkSocialTest {

void SocialFixture::SetUp() {
    _folder = std::make_unique<Engine::ScopedDataFolder>(std::make_shared<Engine::MemoryDataFolder>());
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Platform::Games::OfflineGamesService::SetCurrent(nullptr);
    Engine::RunningPlatform::Override(Engine::PlatformKind::Desktop);
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
        _logged.push_back({level, std::string(line)});
    });
    _app = std::make_unique<Engine::HeadlessApp>(96, 160);
}

void SocialFixture::TearDown() {
    _app.reset();
    Platform::Games::OfflineGamesService::SetCurrent(nullptr);
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    Engine::RunningPlatform::Override(std::nullopt);
    Engine::Log::SetSink({});
    _folder.reset();
}

void SocialFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) _app->RunOneFrame();
}

std::vector<std::string> SocialFixture::Lines(Engine::LogLevel level) const {
    std::vector<std::string> lines;
    for (const Line& line : _logged)
        if (line.level == level) lines.push_back(line.text);
    return lines;
}

}  // namespace FrameworkSocialTest
