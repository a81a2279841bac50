/*
 * Runs whole soak sessions on tiny scenes whose pieces misbehave in one known way, and checks that
 * SoakRun stops with the matching fault or, for well-behaved ones, passes. Each test writes a
 * scene file into a temporary assets folder, and Run plays it with a seed and a number of actions.
 * The pieces act on GameDataManager::Instance(), for which the fixture sets up a store of its own.
 * Runs within one test share the data folder, so a later run finds the saves of an earlier one
 * unless the test removes them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/soak/SoakRun.h"
#include "engine/input/PointerHandlers.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileDataFolder.h"
#include "profile/GameDataManager.h"
#include "profile/GameDataWiring.h"
#include "tests/engine_storage/TestSupport.h"

namespace Soak {
namespace {

// Base of the test scenes' touchable pieces: loads the player's data like every game screen.
class Touchable : public Engine::Component,
                  public Engine::IRaycastTarget,
                  public Engine::IPointerClickHandler {
public:
    // Loads only once, so a later Start doesn't replace the data already in use.
    void Start() override {
        if (!GameDataManager::Instance().IsLoaded()) GameDataManager::Instance().Load();
    }
    // Lets a bare piece be hit by taps although its node has no image.
    bool IsRaycastTarget() const override { return true; }
};

// Takes 7 chips from the balance at every tap, and gives them to nobody.
class ChipThief final : public Touchable {
public:
    // The 7 chips leave the balance with no stake and no round to account for them, which is what
    // the ledger has to notice.
    void OnPointerClick(Engine::PointerEventData&) override { GameDataManager::Instance().AddCoin(-7); }
};
// Registration lets the scene file name the class in its "type" entry.
BJ_REGISTER_COMPONENT(ChipThief);

// Switches itself off when tapped, leaving nothing to touch.
class Vanisher final : public Touchable {
public:
    void OnPointerClick(Engine::PointerEventData&) override { GetNode()->SetActive(false); }
};
BJ_REGISTER_COMPONENT(Vanisher);

// Saves the player record at every tap.
class Saver final : public Touchable {
public:
    void OnPointerClick(Engine::PointerEventData&) override { GameDataManager::Instance().SavePlayerData(); }
};
BJ_REGISTER_COMPONENT(Saver);

class SoakRunTest : public testing::Test {
protected:
    SoakRunTest() : _scopedStore(_store) {
        GameDataWiring::Install();
        std::filesystem::create_directories(_assets.Path() / "GameSetting");
        // The temporary folder replaces the real assets, so the default settings have to be copied
        // into it.
        std::filesystem::copy_file(
            std::filesystem::path(BJ_ASSETS_DIR) / "GameSetting" / "DefaultSetting.json",
            _assets.Path() / "GameSetting" / "DefaultSetting.json");
        // The cache is cleared along with the change of folder; otherwise settings loaded from the
        // previous folder could stay in use.
        Engine::Resources::SetAssetsDir(_assets.Path());
        Engine::SettingAsset::ClearCache();
    }
    // The assets folder and the cache are global, so they are reset for the tests that follow.
    // This body runs before the members are destroyed, while the temporary folder still exists.
    ~SoakRunTest() override {
        Engine::Resources::SetAssetsDir({});
        Engine::SettingAsset::ClearCache();
    }

    // A scene with one full-width piece of the given component type at the top and, unless
    // `alone`, a plain button below it.
    void WriteScene(const std::string& name, const std::string& piece, bool alone = false) {
        // The piece lies at y 300 and the button at y -300, so with heights of 200 and 120 they
        // don't overlap, and a tap hits one or the other.
        std::filesystem::create_directories(_assets.Path() / "Scenes");
        std::ofstream(_assets.Path() / "Scenes" / (name + ".json"))
            << R"({"name": ")" << name << R"(", "root": {"name": "Canvas", "children": [
                 {"name": "Piece", "position": [0, 300], "size": [600, 200], "components": [{"type": ")"
            << piece << R"("}]})" << (alone ? "" : R"(,
                 {"name": "Button", "position": [0, -300], "size": [300, 120],
                  "components": [{"type": "Image"}, {"type": "Button"}]})")
            << "]}}";
    }

    SoakResult Run(const std::string& scene, std::uint64_t seed, long actions, bool full = false) {
        SoakOptions options;
        options.seed = seed;
        options.actions = actions;
        options.dataDir = _data.Path();
        options.scenes = {scene};
        options.full = full;
        options.drawEvery = 0;
        SoakRun run(options);
        return run.Run();
    }

    TestSupport::TempFolder _assets;
    TestSupport::TempFolder _data;
    // Declared before _scopedStore, which is built on it and is therefore destroyed first.
    GameDataManager _store;
    ScopedGameDataManager _scopedStore;
};

TEST_F(SoakRunTest, ChipsTakenOutsideARoundAreFound) {
    WriteScene("ThiefScene", "ChipThief");
    const SoakResult result = Run("ThiefScene", 3, 200);
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.fault.find("7 chips vanished between rounds"), std::string::npos) << result.fault;
    // Fewer than the 200 actions asked for: the run ends at the fault and doesn't play on.
    EXPECT_LT(result.actions, 200);
}

TEST_F(SoakRunTest, ScreenWithNothingToTouchIsFound) {
    // Written `alone`: with the plain button there would still be something to touch after the
    // piece switched itself off.
    WriteScene("VanishScene", "Vanisher", true);
    const SoakResult result = Run("VanishScene", 5, 300);
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.fault.find("nothing to touch for"), std::string::npos) << result.fault;
    EXPECT_NE(result.fault.find("VanishScene"), std::string::npos) << result.fault;
}

TEST_F(SoakRunTest, SameSeedPlaysTheSameSession) {
    WriteScene("SaveScene", "Saver");
    const SoakResult first = Run("SaveScene", 11, 150);
    // The second run must start like the first, so both the saved files and the store in memory
    // are replaced; chips or saves left over could change the session.
    std::filesystem::remove_all(_data.Path());
    GameDataManager fresh;
    ScopedGameDataManager scoped(fresh);
    const SoakResult second = Run("SaveScene", 11, 150);
    EXPECT_TRUE(first.passed) << first.fault;
    EXPECT_EQ(first.actions, 150);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.actions, first.actions);
}

TEST_F(SoakRunTest, FullDiskKeepsTheGameGoingAndTheLastSave) {
    WriteScene("SaveScene", "Saver");
    ASSERT_TRUE(Run("SaveScene", 2, 60).passed);
    std::vector<std::uint8_t> before;
    std::string error;
    // Reads the disk apart from the run's own folder, before and after, so the comparison doesn't
    // rely on what the run reports.
    Engine::FileDataFolder disk(_data.Path());
    ASSERT_EQ(disk.Read(GameDataManager::PlayerFileName, before, error), Engine::ReadStatus::Ok);

    // A new store has to load the record from the disk, as after a restart of the game.
    GameDataManager restarted;
    ScopedGameDataManager scoped(restarted);
    const SoakResult full = Run("SaveScene", 4, 200, true);
    EXPECT_TRUE(full.passed) << full.fault;
    // Shows that saves were really tried and refused; without it, an unchanged file would prove
    // nothing.
    EXPECT_GT(full.failedSaves, 0);
    std::vector<std::uint8_t> after;
    ASSERT_EQ(disk.Read(GameDataManager::PlayerFileName, after, error), Engine::ReadStatus::Ok);
    EXPECT_EQ(after, before);
}

TEST_F(SoakRunTest, FailedSaveIsAFaultWhenTheDiskIsNotMeantToBeFull) {
    WriteScene("SaveScene", "Saver");
    // A data folder that is a file: the game cannot create it, so every save fails.
    std::filesystem::remove_all(_data.Path());
    // The folder's path must be free first, as a file can't be created where a directory stands.
    std::ofstream(_data.Path()) << "not a folder";
    const SoakResult result = Run("SaveScene", 2, 100);
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.fault.find("the game logged an error: Could not save"), std::string::npos)
        << result.fault;
    std::filesystem::remove(_data.Path());
}

}  // namespace
}  // namespace Soak
