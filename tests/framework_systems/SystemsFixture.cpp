/*
 * Gives each test an in-memory data folder, then fresh singletons, then a log capture; teardown
 * resets the singletons while folder and log still exist.
 */
#include "SystemsFixture.h"

#include "engine/storage/MemoryDataFolder.h"
#include "services/SingletonRegistry.h"

namespace FrameworkSystemsTest {

void SystemsFixture::SetUp() {
    _folder = std::make_unique<Engine::ScopedDataFolder>(std::make_shared<Engine::MemoryDataFolder>());
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    _log.emplace();
}

void SystemsFixture::TearDown() {
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    _log.reset();
    _folder.reset();
}

}  // namespace FrameworkSystemsTest
