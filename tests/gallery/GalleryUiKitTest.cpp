/*
 * Exercises the gallery's UI kit pages: the snapping scroll view, the reward and watch-ad panels,
 * the buttons' press and click effects, and the wanderer's change of state. Each test opens a page
 * from the home's menu, acts on it through taps or a raw drag, and reads labels, log lines, sounds
 * or components. Tests that walk through several cases restart the whole gallery for each one, so
 * that counts and totals start from nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GalleryFixture.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/ButtonScaleVFX.h"
#include "framework/ui/ButtonSoundVFX.h"
#include "framework/ui/SnapScrollView.h"

namespace {

constexpr const char* UiKitMenu = "GalleryHome/MainCamera/Canvas/Menu/";

// The UI kit's three pages, each pushed from the home's menu.
class GalleryUiKitTest : public GalleryTests::GalleryFixture {
protected:
    void Open(const std::string& page) { Tap(std::string(UiKitMenu) + page); }
    // A missing node gives a text naming its path, so the failed comparison says which lookup went
    // wrong.
    std::string Text(const std::string& path) const {
        Engine::Node* node = app->FindNode(path);
        return node ? node->GetComponent<Engine::Label>()->GetText() : "(no node " + path + ")";
    }
};

// Four frames from a press to a release: far quicker than a fast swipe needs, and shorter than
// a page.
TEST_F(GalleryUiKitTest, AFastDragAcrossThePagesMovesExactlyOnePage) {
    Open("Scroll");
    const std::string pages = "GalleryScroll/MainCamera/Canvas/Pages";
    ASSERT_EQ(Text("GalleryScroll/MainCamera/Canvas/PageInfo"), "1 / 5");
    auto* view = app->FindNode(pages)->GetComponent<TarnFramework::UI::SnapScrollView>();
    const Engine::Vector2 at = Engine::RectTransformUtility::ScreenCenterOf(*app->FindNode(pages));
    app->Press(at);
    // Moves to 60, 120 and 180 pixels left of the centre, and the release comes at the last of
    // these points. A leftward drag leads to the next page.
    for (int step = 1; step <= 3; ++step) app->Move({at.x - 60.0f * static_cast<float>(step), at.y});
    app->Release({at.x - 180, at.y});
    app->Advance(2);
    // CurrentPage counts from 0 while the label counts from 1, so 1 here goes with "2 / 5" below.
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_FALSE(view->IsGliding());
    EXPECT_EQ(app->FindNode(pages + "/Content")->localPosition.x, 600) << "page 2 of 5 centred";
    EXPECT_EQ(Text("GalleryScroll/MainCamera/Canvas/PageInfo"), "2 / 5");
    EXPECT_EQ(Text(pages + "/Content/PageTemplate/Number"), "1");
    // Reloading with fewer pages also goes back to the first one.
    Tap("GalleryScroll/MainCamera/Canvas/Reload");
    EXPECT_EQ(Text("GalleryScroll/MainCamera/Canvas/PageInfo"), "1 / 3");
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

TEST_F(GalleryUiKitTest, TwoQuickTapsOnTakeCreditTheRewardOnce) {
    Open("Panels");
    const std::string page = "GalleryPanels/MainCamera/Canvas/";
    Tap(page + "ShowReward");
    // TapNode and a short wait, because Tap would let at least 30 frames pass before the second
    // tap.
    app->TapNode(page + "RewardPanel/Take");
    app->Advance(0.1);
    app->TapNode(page + "RewardPanel/Take");
    app->Advance(1);
    EXPECT_EQ(Count("Gallery: RewardPanel closed true 5"), 1);
    // A reward credited twice would show as Gold: 10.
    EXPECT_EQ(Text(page + "Result"), "RewardPanel closed true 5\nGold: 5");
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

// The watch buttons show the sample rewarded video; only a video played to its end pays, and
// watching stops the watch-ad panel's countdown.
TEST_F(GalleryUiKitTest, AWatchedVideoAddsThePanelsValueToTheGold) {
    struct Case {
        const char* show;
        const char* watch;
        double watched;  // seconds before the video is closed
        // Logged when the watch button is tapped, whether or not the video pays: the third case
        // expects this line and still Gold: 0.
        const char* line;
        const char* gold;
    };
    const Case cases[] = {
        {"ShowReward", "RewardPanel/Watch", 10.5, "Gallery: RewardPanel watch 5", "Gold: 5"},
        {"ShowWatchAd", "WatchAdPanel/Watch", 10.5, "Gallery: WatchAdPanel watch 2.5", "Gold: 2.5"},
        {"ShowReward", "RewardPanel/Watch", 0, "Gallery: RewardPanel watch 5", "Gold: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.watch) + " " + std::to_string(c.watched));
        // GoogleTest has already called SetUp once, so each case first ends the running gallery.
        // The fresh log lets Count expect exactly 1, and gold paid in an earlier case doesn't
        // carry over. The last SetUp is matched by GoogleTest's own TearDown.
        TearDown();
        SetUp();
        app->Advance(1.5);  // the sample ads load
        Open("Panels");
        const std::string page = "GalleryPanels/MainCamera/Canvas/";
        Tap(page + c.show);
        Tap(page + c.watch);
        EXPECT_EQ(Count(c.line), 1);
        ASSERT_NE(app->FindNode("SampleRewarded"), nullptr);
        app->Advance(c.watched);
        app->TapNode("SampleRewarded/Page/CloseButton");
        // Leaves time for a countdown that was not stopped to go on, so that its "paid false" line
        // would be counted below.
        app->Advance(8);
        const std::string result = Text(page + "Result");
        // The result has two lines, such as "RewardPanel closed true 5" and "Gold: 5", and this
        // keeps the second. Without a newline, npos + 1 wraps to 0 and the whole text is compared.
        EXPECT_EQ(result.substr(result.find('\n') + 1), c.gold);
        EXPECT_EQ(Count("Gallery: WatchAdPanel paid false 2.5"), 0);
    }
}

// Each tap on the way to a page plays the click once; every button of the gallery's scenes then
// loaded carries both effects.
TEST_F(GalleryUiKitTest, EveryGalleryButtonPressesAndClicks) {
    // Each route lists the taps that lead from the home to the scenes to inspect; the empty one
    // inspects the home itself.
    const std::vector<std::vector<std::string>> routes = {
        {},
        {std::string(UiKitMenu) + "Scroll"},
        {std::string(UiKitMenu) + "Panels", "GalleryPanels/MainCamera/Canvas/ShowSetting"},
        {std::string(UiKitMenu) + "States"},
        {std::string(UiKitMenu) + "Systems"},
        {std::string(UiKitMenu) + "PushPages"},
        {std::string(UiKitMenu) + "AddPopup"},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.empty() ? "home" : route.back());
        TearDown();
        SetUp();
        // Drops whatever played during start-up, so that the clicks counted belong to the route's
        // taps.
        app->Sounds().ClearPlays();
        for (const std::string& path : route) Tap(path);
        long clicks = 0;
        for (const auto& play : app->Sounds().Plays())
            clicks += play.clipPath.find("ButtonClick") != std::string::npos;
        EXPECT_EQ(clicks, static_cast<long>(route.size()));
        int buttons = 0;
        for (const auto* button : Engine::SceneManager::FindObjectsOfType<Engine::Button>()) {
            const Engine::Node* node = button->GetNode();
            // Searching backwards from position 0 can match only at the start, so this keeps paths
            // that begin with "Gallery" and skips the sample ads' own buttons.
            if (node->Path().rfind("Gallery", 0) != 0) continue;
            ++buttons;
            EXPECT_NE(node->GetComponent<TarnFramework::UI::ButtonVFX::ButtonScaleVFX>(), nullptr)
                << node->Path();
            EXPECT_NE(node->GetComponent<TarnFramework::UI::ButtonVFX::ButtonSoundVFX>(), nullptr)
                << node->Path();
        }
        // Without this, a route that found no button would pass with nothing checked.
        EXPECT_GT(buttons, 0);
        EXPECT_TRUE(Problems().empty()) << Problems().front();
    }
}

TEST_F(GalleryUiKitTest, TheWandererChasesAfterAWhile) {
    Open("States");
    const std::string state = "GalleryStates/MainCamera/Canvas/State";
    EXPECT_EQ(Text(state), "Wander");
    app->Advance(3);
    EXPECT_EQ(Text(state), "Chase");
    // One line for the whole chase: the state is logged when it is entered, not on each frame.
    EXPECT_EQ(Count("Gallery: state Chase"), 1);
    // An exact comparison, so the wanderer has to land on the target and not merely come close.
    EXPECT_EQ(app->FindNode("GalleryStates/MainCamera/Canvas/Wanderer")->localPosition,
              app->FindNode("GalleryStates/MainCamera/Canvas/Target")->localPosition);
}

}  // namespace
