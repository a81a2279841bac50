/*
 * Builds and takes down the surroundings of a social test: data folder, registry, games service,
 * platform, log capture and headless app. The app goes first at the end and the data folder last,
 * so the folder and the log capture outlast the app that runs over them.
 */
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
    _log.emplace();
    _app = std::make_unique<Engine::HeadlessApp>(96, 160);
}

void SocialFixture::TearDown() {
    _app.reset();
    Platform::Games::OfflineGamesService::SetCurrent(nullptr);
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    // Lifts the override made in SetUp or by the test itself, so that it doesn't reach the next
    // test.
    Engine::RunningPlatform::Override(std::nullopt);
    _log.reset();
    _folder.reset();
}

void SocialFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) _app->RunOneFrame();
}

}  // namespace FrameworkSocialTest
