/*
 * Checks that a scene which fails to load leaves the player on a working menu. The test opens the
 * menu, swaps the table's layout for one with a dangling reference and taps quick play. It then
 * looks at the current scene, the notice, the error log and, last, whether the menu still reacts
 * to a tap.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "screenkit/GameNotices.h"
#include "screenkit/NoticeOverlay.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

// A screen whose layout cannot load, asked for from the menu: the game stays on the menu, says so
// and goes on as before.
class BrokenScreen : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameNotices::Install();
    }
    // The table's layout with one reference to a node it lacks.
    void BreakTheTable() {
        std::ifstream in(Source() / "Scenes" / "MainGameScene.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string layout = text.str();
        // The quotes belong to the search text, so a longer path that merely begins the same way
        // is not matched.
        const std::string bound = "\"Canvas/BlackLayer\"";
        // Without a match, replace would get npos as its position and throw.
        ASSERT_NE(layout.find(bound), std::string::npos);
        layout.replace(layout.find(bound), bound.size(), "\"Canvas/NoSuchNode\"");
        WriteAsset("Scenes/MainGameScene.json", layout);
    }
    std::string Notice() const {
        Engine::Scene* overlay = Engine::SceneManager::GetSceneByName(NoticeOverlay::_SCENE_NAME);
        // A marker instead of an empty string tells a missing overlay from one without text.
        if (overlay == nullptr) return "<no notice>";
        return overlay->Find("Canvas/Panel/Text")->GetComponent<Engine::Label>()->GetText();
    }
};

TEST_F(BrokenScreen, StaysOnTheMenuSaysSoAndGoesOn) {
    OpenMenu();
    BreakTheTable();
    app->TapNode("Canvas/MenuPanel/Carousel/QuickPlay");
    Advance(1.5);

    EXPECT_EQ(SceneName(), "MenuScene");
    EXPECT_FALSE(Covered()) << "the black cover of the way out fades away again";
    EXPECT_EQ(Notice(), "This screen could not be opened.");
    bool named = false;
    // Both names have to stand in the same log line; two separate errors would not do.
    for (const auto& line : Lines(Engine::LogLevel::Error))
        named |=
            line.find("MainGameScene") != std::string::npos && line.find("NoSuchNode") != std::string::npos;
    EXPECT_TRUE(named) << "the log names the scene and the missing node";

    // The notice came up during the 1.5 s above, so one full showing time more takes it past its
    // end.
    Advance(NoticeOverlay::_TIME_SHOWN);
    EXPECT_EQ(Notice(), "<no notice>");
    app->TapNode("Canvas/TopBar/SettingButton");
    Advance(0.6);
    EXPECT_EQ(SceneName(), "SettingScene") << "the menu still takes taps";
}

}  // namespace
}  // namespace MenuTest
