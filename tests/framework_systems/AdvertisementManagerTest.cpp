/*
 * Checks that the manager component loads the config at its path into the advertisement system
 * that the game director hands out, and what it logs when there is none. Results are read back
 * through the director, whose system is shared, so a test sees what the component did without
 * holding on to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SystemsFixture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "framework/systems/GameDirector.h"
#include "framework/systems/ads/AdvertisementManager.h"
#include "services/SingletonRegistry.h"

namespace FrameworkSystemsTest {
namespace {

using TarnFramework::Gameplay::GameDirector;
using TarnFramework::Gameplay::GameSystem::Advertisements::AdvertisementManager;

class AdvertisementManagerTest : public SystemsFixture {
protected:
    void SetUp() override {
        SystemsFixture::SetUp();
        Engine::Resources::SetAssetsDir(BJ_ASSETS_DIR);
    }

    void Boot(const std::string& configPath) {
        // The tests look at the outcome right after this call, with no frame in between, so the
        // manager has to load its config while it is being added.
        Engine::SceneManager::CreateNode("Ads")->AddComponent<AdvertisementManager>(configPath);
    }
};

TEST_F(AdvertisementManagerTest, AMissingConfigLogsBothErrorsAndRunsNothing) {
    Boot("GameSetting/NoSuchAdvertisementConfig");
    EXPECT_EQ(
        Lines(Engine::LogLevel::Error),
        (std::vector<std::string>{
            "Please setting up your advertisement config via \"Create->Database->Advertisement Config\"",
            "Failed to boots ads system"}));
    // Even after a failed boot the director gives a system, one without placements, so callers can
    // use it without a null check.
    EXPECT_TRUE(GameDirector::Advertiser()->Placements().empty());
}

TEST_F(AdvertisementManagerTest, AConfigFoundIsLoadedIntoTheDirectorsSystem) {
    Boot("GameSetting/AdvertisementConfig");
    EXPECT_TRUE(Lines(Engine::LogLevel::Error).empty());
    EXPECT_EQ(GameDirector::Advertiser()->Placements().size(), 2u);
    EXPECT_EQ(GameDirector::Advertiser()->AdUnits().size(), 1u);
}

TEST_F(AdvertisementManagerTest, TheDirectorsSystemStartsWithoutBackEndAndCanBeReplaced) {
    auto first = GameDirector::Advertiser();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsCurrentActiveSystemAvailable());
    EXPECT_EQ(GameDirector::Advertiser(), first);
    auto own = std::make_shared<GameDirector::AdvertisementSystem>();
    GameDirector::SetAdvertisementSystem(own);
    EXPECT_EQ(GameDirector::Advertiser(), own);
    // A reset drops the replacement too. The test still holds its own system, so a new one can't
    // turn up at the same address and the comparison below means something.
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    EXPECT_NE(GameDirector::Advertiser(), own);
}

}  // namespace
}  // namespace FrameworkSystemsTest
