/*
 * Checks how the gallery stacks popups, queues them and pushes pages, by tapping buttons and
 * reading the result. The main evidence is the home's StackInfo label, which spells out the
 * history, load order and draw order and is compared as one whole text. A table of tap sequences
 * covers the popup cases. Separate tests cover what that text can't show: which of two popups with
 * the same name is on top, what happens once the home is unloaded, and taps made while a
 * transition is running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GalleryFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace {

using Manager = TarnFramework::SceneManager::TarnSceneManager;

// Paths start at the scene's root. A popup's root hangs below the home's SceneStacks node, so its
// buttons are reached through GalleryHome.
constexpr const char* Menu = "GalleryHome/MainCamera/Canvas/Menu/";
constexpr const char* Popup = "GalleryHome/SceneStacks/GalleryPopup/MainCamera/Canvas/Panel/";
constexpr const char* StackInfo = "GalleryHome/MainCamera/Canvas/StackInfo";

// The number in brackets is the camera depth. In these texts it goes up by 10 for each popup above
// the home: 1, 11, 21.
constexpr const char* HomeAlone =
    "History: GalleryHome\n"
    "Load order:\n  0 GalleryHome\n"
    "Draw order (camera depth):\n  0 GalleryHome (1)";
constexpr const char* OnePopup =
    "History: GalleryHome\n"
    "Load order:\n  0 GalleryHome\n  1 GalleryPopup\n"
    "Draw order (camera depth):\n  0 GalleryHome (1)\n  1 GalleryPopup (11)";
constexpr const char* TwoPopups =
    "History: GalleryHome\n"
    "Load order:\n  0 GalleryHome\n  1 GalleryPopup\n  2 GalleryPopup\n"
    "Draw order (camera depth):\n  0 GalleryHome (1)\n  1 GalleryPopup (11)\n  2 GalleryPopup (21)";

class GalleryTest : public GalleryTests::GalleryFixture {
protected:
    std::string Info() const {
        Engine::Node* node = app->FindNode(StackInfo);
        // The label goes away with the home, so a test that has left it gets this text instead of
        // a null dereference.
        return node ? node->GetComponent<Engine::Label>()->GetText() : "(no home)";
    }
};

TEST_F(GalleryTest, OpensOnTheHomeAloneWithoutWarnings) {
    EXPECT_EQ(Info(), HomeAlone);
    EXPECT_EQ(Scenes().CurrentSceneName(), "GalleryHome");
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

// One row of the table: the taps in order, each followed by a wait for the stack to settle, and
// the StackInfo text expected at the end.
struct TapCase {
    const char* name;
    std::vector<std::string> taps;
    const char* info;
};

// GoogleTest calls this to print the parameter; without it a failure would show the struct's raw
// bytes.
void PrintTo(const TapCase& tapCase, std::ostream* out) {
    *out << tapCase.name;
}

class GalleryTaps : public GalleryTest, public ::testing::WithParamInterface<TapCase> {};

// Each popup's buttons lie over the home's Back and QueuePopups, so a tap there reaching the home
// would pop the history or queue popups instead.
TEST_P(GalleryTaps, DriveTheStack) {
    for (const std::string& path : GetParam().taps) Tap(path);
    EXPECT_EQ(Info(), GetParam().info);
    // Popups stack on the home without entering the history, so it stays the same in every row.
    EXPECT_EQ(Scenes().SceneHistory(), std::vector<std::string>{"GalleryHome"});
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

// QueuePopups queues two popups: the first shows alone, closing it brings up the second, and
// closing that leaves the home. In the rows where a popup takes the home's tap, Back ends with the
// popup closed and QueuePopups with a second popup on top.
INSTANTIATE_TEST_SUITE_P(
    Gallery, GalleryTaps,
    ::testing::Values(
        TapCase{"AddPopup", {std::string(Menu) + "AddPopup"}, OnePopup},
        TapCase{"Close", {std::string(Menu) + "AddPopup", std::string(Popup) + "Close"}, HomeAlone},
        TapCase{"AddAnother", {std::string(Menu) + "AddPopup", std::string(Popup) + "AddAnother"}, TwoPopups},
        TapCase{"AddBetween", {std::string(Menu) + "AddPopup", std::string(Menu) + "AddBetween"}, TwoPopups},
        TapCase{"PopupTakesTheHomesBack",
                {std::string(Menu) + "AddPopup", std::string(Menu) + "Back"},
                HomeAlone},
        TapCase{"PopupTakesTheHomesQueue",
                {std::string(Menu) + "AddPopup", std::string(Menu) + "QueuePopups"},
                TwoPopups},
        // No popup waits in a queue behind those two.
        TapCase{"PopupTakesTheHomesQueueAndQueuesNone",
                {std::string(Menu) + "AddPopup", std::string(Menu) + "QueuePopups",
                 std::string(Popup) + "Close", std::string(Popup) + "Close"},
                HomeAlone},
        TapCase{"QueueShowsOneAtATime", {std::string(Menu) + "QueuePopups"}, OnePopup},
        TapCase{"QueueShowsTheSecondAfterTheFirst",
                {std::string(Menu) + "QueuePopups", std::string(Popup) + "Close"},
                OnePopup},
        TapCase{
            "QueueEmpties",
            {std::string(Menu) + "QueuePopups", std::string(Popup) + "Close", std::string(Popup) + "Close"},
            HomeAlone}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GalleryTest, AddBetweenGoesUnderTheTopPopup) {
    Tap(std::string(Menu) + "AddPopup");
    // Both popups are called GalleryPopup, so the StackInfo text is the same whichever is on top.
    // The pointer taken while only one is open tells them apart: afterwards that one is at draw
    // position 2 and the new one at 1.
    Manager::TarnSceneController* first = Scenes().GetSceneByIndex(1);
    Tap(std::string(Menu) + "AddBetween");
    EXPECT_EQ(Scenes().GetSceneByDrawOrder(2), first);
    EXPECT_NE(Scenes().GetSceneByDrawOrder(1), first);
    // The added root sits before the first in the stack node, as it is drawn.
    EXPECT_EQ(Scenes().GetSceneByDrawOrder(1)->GetNode()->Parent()->Children().front().get(),
              Scenes().GetSceneByDrawOrder(1)->GetNode());
}

TEST_F(GalleryTest, PushesThePagesAndGoesBack) {
    Tap(std::string(Menu) + "PushPages");
    EXPECT_EQ(Scenes().SceneHistory(), (std::vector<std::string>{"GalleryHome", "GalleryPages"}));
    // A push unloads the home although its name stays in the history; going back loads it again.
    EXPECT_EQ(app->FindNode("GalleryHome"), nullptr);
    Tap("GalleryPages/MainCamera/Canvas/Back");
    EXPECT_EQ(Scenes().SceneHistory(), std::vector<std::string>{"GalleryHome"});
    EXPECT_EQ(Info(), HomeAlone);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

TEST_F(GalleryTest, ATapDuringATransitionDoesNothing) {
    // TapNode and not Tap, because Tap would wait until the transition is over.
    app->TapNode(std::string(Menu) + "AddPopup");
    // The popup is loading or fading in: the shield takes these.
    for (const char* button : {"AddBetween", "PushPages", "QueuePopups"}) {
        // Checked before each tap: once the manager is idle, a tap would be an ordinary one and
        // prove nothing.
        ASSERT_TRUE(Scenes().IsBusy());
        app->TapNode(std::string(Menu) + button);
    }
    // Gives a tap that was merely put off the time to take effect, so that it would show in the
    // checks below.
    Idle();
    EXPECT_EQ(Info(), OnePopup);
    EXPECT_EQ(Scenes().SceneHistory(), std::vector<std::string>{"GalleryHome"});
}

}  // namespace
