/*
 * Loads lists of typed asset paths through the resources manager and checks what it keeps, what it
 * hands out and what it logs. Each test writes its files first, runs Load() until the routine has
 * ended, and then compares the look-ups, the text of the asset map and the log lines. Assets are
 * kept by type and path together, so a path loaded as one type is not found under another. The
 * tests reach the manager through its shared default instance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScenesFixture.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AudioClip.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TarnSceneResourcesManager.h"

namespace ScenesTest {
namespace {

using Engine::LogLevel;
using TarnFramework::SceneManager::ResourcesManagement::AssetsType;
using TarnFramework::SceneManager::ResourcesManagement::TarnAsset;
using TarnFramework::SceneManager::ResourcesManagement::TarnSceneResourcesManager;

// A complete picture, so that one short text serves for all the .svg files the tests write.
constexpr std::string_view SquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#f00"/></svg>)";

class TarnSceneResourcesManagerTest : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        _owner = Engine::SceneManager::CreateNode("Owner");
    }

    // Runs the load to its end, as the scene manager's job would.
    void Load(const std::vector<TarnAsset>& assets) {
        // LoadAsync is a routine and needs a node to run on and frames to advance it; nothing can
        // be looked up reliably until it has ended.
        Engine::RoutineHandle handle =
            Engine::RoutineScheduler::Start(*_owner, Resources().LoadAsync(assets));
        // The limit of 100 frames turns a load that never ends into a failure instead of a hang.
        for (int frame = 0; frame < 100 && Engine::RoutineScheduler::IsRunning(handle); ++frame) Run();
        // A failed assertion leaves this helper only; the calling test carries on after it.
        ASSERT_FALSE(Engine::RoutineScheduler::IsRunning(handle));
    }

    static TarnSceneResourcesManager& Resources() { return TarnSceneResourcesManager::Default(); }

    // Picks by the start of the text, whatever the level, and keeps the log's order. A caller that
    // compares the whole result thereby also checks how often the line was logged.
    std::vector<std::string> LinesStartingWith(std::string_view start) const {
        std::vector<std::string> found;
        for (const auto& line : logged)
            if (line.text.starts_with(start)) found.push_back(line.text);
        return found;
    }

    // Carries the load routines and serves as the parent of the prefab copies.
    Engine::Node* _owner = nullptr;
};

TEST_F(TarnSceneResourcesManagerTest, LoadsTypeByTypeInFirstAppearanceOrderAndLogsTheMapOnce) {
    WriteFile("Pics/A.svg", SquareSvg);
    WriteFile("Pics/C.svg", SquareSvg);
    WriteFile("Clips/B.wav", "RIFF");
    WriteFile("Parts/P.json", R"({"root": {"name": "P"}})");
    Load({{AssetsType::Texture, "Pics/A"},
          {AssetsType::Sound, "Clips/B"},
          {AssetsType::Texture, "Pics/Missing"},
          {AssetsType::Text, "Words/T"},
          {AssetsType::Prefab, "Parts/P"},
          {AssetsType::Bundle, "Packs/Q"},
          {AssetsType::Texture, "Pics/C"}});
    // Texture appears first in the list, so Pics/C, though listed last, is grouped behind Pics/A
    // and before the sound. Pics/Missing, Words/T and Packs/Q have no file and leave no line in
    // the map.
    const std::string map =
        "Type \"Texture\" - Name \"Pics/A\" \n"
        "Type \"Texture\" - Name \"Pics/C\" \n"
        "Type \"Sound\" - Name \"Clips/B\" \n"
        "Type \"Prefab\" - Name \"Parts/P\" \n";
    // One line for the whole list, not one for each type or asset.
    EXPECT_EQ(LinesStartingWith("Load :"), std::vector<std::string>{"Load :\n" + map});
    EXPECT_EQ(Resources().ToString(), map);
    // A missing path is skipped without a word, the resources' own warning included.
    EXPECT_TRUE(Lines(LogLevel::Warning).empty());
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    ASSERT_NE(Resources().GetTexture("Pics/A"), nullptr);
    // Paths stay as they were listed, without the file extension, and that is also the key for
    // look-ups.
    EXPECT_EQ(Resources().GetTexture("Pics/A")->Path(), "Pics/A");
    ASSERT_NE(Resources().GetSound("Clips/B"), nullptr);
    EXPECT_EQ(Resources().GetSound("Clips/B")->Path(), "Clips/B");
}

TEST_F(TarnSceneResourcesManagerTest, LoadingAListTwiceKeepsTheFirstAssetsAndSaysSoOncePerPath) {
    WriteFile("Pics/A.svg", SquareSvg);
    WriteFile("Clips/B.wav", "RIFF");
    const std::vector<TarnAsset> list{{AssetsType::Texture, "Pics/A"}, {AssetsType::Sound, "Clips/B"}};
    Load(list);
    auto first = Resources().GetTexture("Pics/A");
    const std::string map = Resources().ToString();
    // Drops what the first load logged, so the errors counted below come from the second.
    ClearLog();
    Load(list);
    // Two paths are already in the map, so the same text is expected twice.
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>(2, "Assets already exits in resources map"));
    EXPECT_EQ(Resources().ToString(), map);
    // Compares the asset itself, not its path: the second load must not put a new one in the place
    // of what callers may already hold.
    EXPECT_EQ(Resources().GetTexture("Pics/A"), first);
}

TEST_F(TarnSceneResourcesManagerTest, UnloadDropsOnlyTheListedPathsAndLogsTheMap) {
    WriteFile("Pics/A.svg", SquareSvg);
    WriteFile("Pics/C.svg", SquareSvg);
    Load({{AssetsType::Texture, "Pics/A"}, {AssetsType::Texture, "Pics/C"}});
    ClearLog();
    // Never loaded, or loaded under another type: nothing changes.
    Resources().Unload({{AssetsType::Texture, "Pics/Never"}, {AssetsType::Sound, "Pics/A"}});
    // The map is logged after an unload even if nothing was dropped, and both textures are still
    // in it.
    EXPECT_EQ(LinesStartingWith("Unload"),
              std::vector<std::string>{"Unload : \nType \"Texture\" - Name \"Pics/A\" \n"
                                       "Type \"Texture\" - Name \"Pics/C\" \n"});
    Resources().Unload({{AssetsType::Texture, "Pics/A"}});
    EXPECT_EQ(Resources().ToString(), "Type \"Texture\" - Name \"Pics/C\" \n");
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    Resources().UnloadAll();
    EXPECT_EQ(Resources().ToString(), "");
}

TEST_F(TarnSceneResourcesManagerTest, LookUpsOfWhatWasNotLoadedUnderTheirTypeSayWhatIsMissing) {
    WriteFile("Pics/A.svg", SquareSvg);
    Load({{AssetsType::Texture, "Pics/A"}});
    struct Case {
        std::function<bool()> lookUp;  // true when it gave none
        std::string error;
    };
    // Pics/A is in the map as a texture only. The sound, prefab and sprite look-ups use that very
    // path and still miss, which shows that the type is part of the key; the texture look-up needs
    // a path that was never loaded.
    const std::vector<Case> cases{
        {[] { return !Resources().GetTexture("Pics/B"); },
         "Couldnt find texture name \"Pics/B\" , did you forget to load it ?"},
        {[] { return !Resources().GetSound("Pics/A"); },
         "Couldnt find sound name \"Pics/A\" , did you forget to load it ?"},
        {[] { return !Resources().GetPrefab("Pics/A"); },
         "Couldnt find prefab name \"Pics/A\" , did you forget to load it ?"},
        {[] { return !Resources().GetSprite("Pics/A"); },
         "Couldnt find sprite name \"Pics/A\" , did you forget to load it ?"},
    };
    for (const Case& c : cases) {
        ClearLog();
        EXPECT_TRUE(c.lookUp()) << c.error;
        EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{c.error});
    }
}

TEST_F(TarnSceneResourcesManagerTest, SpriteFoldersAreTablesLookedUpBySheetThenByNameInLoadOrder) {
    WriteFile("Sheets/One/Star.svg", SquareSvg);
    WriteFile("Sheets/One/Moon.svg", SquareSvg);
    // Two pictures of one stem: the .svg is what the engine would load for it.
    WriteFile("Sheets/One/Moon.png", "not decoded");
    WriteFile("Sheets/Two/Star.svg", SquareSvg);
    WriteFile("Sheets/Two/notes.txt", "not a sprite");
    // Sheets/None has no folder. It is skipped quietly: the single warning expected below is about
    // the two Moon files.
    Load({{AssetsType::Atlas, "Sheets/One"},
          {AssetsType::Atlas, "Sheets/Two"},
          {AssetsType::Atlas, "Sheets/None"}});
    EXPECT_EQ(Lines(LogLevel::Warning),
              std::vector<std::string>{
                  "Sprite sheet \"Sheets/One\" has more than one sprite \"Moon\"; the .svg one is used"});
    // A sheet has one line in the map however many sprites it holds.
    EXPECT_EQ(Resources().ToString(),
              "Type \"Atlas\" - Name \"Sheets/One\" \nType \"Atlas\" - Name \"Sheets/Two\" \n");
    // With the folder in front, the look-up goes to that sheet, even though Sheets/One was loaded
    // earlier and has a Star as well.
    ASSERT_NE(Resources().GetSprite("Sheets/Two/Star"), nullptr);
    EXPECT_EQ(Resources().GetSprite("Sheets/Two/Star")->Path(), "Sheets/Two/Star");
    // A bare name is searched through the sheets in load order, so Star comes from Sheets/One and
    // the one in Sheets/Two is reached by its full path.
    EXPECT_EQ(Resources().GetSprite("Star")->Path(), "Sheets/One/Star");
    EXPECT_EQ(Resources().GetSprite("Moon")->Path(), "Sheets/One/Moon");
    // Moon exists in Sheets/One, but a look-up that names a sheet does not fall back to the
    // others.
    EXPECT_EQ(Resources().GetSprite("Sheets/Two/Moon"), nullptr);
}

TEST_F(TarnSceneResourcesManagerTest, APrefabIsParsedOnceAndInstantiatedManyTimes) {
    WriteFile("Parts/Badge.json", R"({"root": {"name": "Badge", "children": [{"name": "Label"}]}})");
    Load({{AssetsType::Prefab, "Parts/Badge"}});
    const Engine::Node* prefab = Resources().GetPrefab("Parts/Badge");
    ASSERT_NE(prefab, nullptr);
    // Changing the file afterwards changes nothing: the parsed tree is what is copied.
    WriteFile("Parts/Badge.json", R"({"root": {"name": "Other"}})");
    // The prefab is read through a const pointer and stays as it is; each clone is a separate tree
    // under the owner.
    Engine::Node* first = prefab->Clone(_owner);
    Engine::Node* second = prefab->Clone(_owner);
    EXPECT_NE(first, second);
    // The rewritten file names its root "Other" and has no Label, so either check would fail if a
    // copy came from the file.
    for (Engine::Node* copy : {first, second}) {
        EXPECT_EQ(copy->Name(), "Badge");
        EXPECT_NE(copy->Find("Label"), nullptr);
    }
}

}  // namespace
}  // namespace ScenesTest
