/*
 * Tests the rating and the out-of-chips dialog in a small scene of their own, with the managers
 * behind them really running. SetUp writes the scene and the settings as assets and then loads the
 * scene, whose two dialogs start inactive and appear when a test calls Show. The rating test
 * follows an answer from the tapped button to its traces in the key-value store and the opened
 * links. The other test leaves its dialog open and lets the sample provider fail, recover and
 * reload, watching whether the button can be pressed.
 */
#include <string>
#include <vector>

#include "BusEar.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/AdKind.h"
#include "platform/ads/SampleAdProvider.h"
#include "table/InGameWatchAdsDialog.h"
#include "table/RatingDialog.h"
#include "tests/platform/AdsSceneFixture.h"

namespace MonetisationTest {
namespace {

using Platform::Ads::AdKind;
using Platform::Ads::SampleAdProvider;

// A table screen holding only the two dialogs that answer the ads and rating managers.
constexpr const char* _SCENE = R"({"name": "DialogsTable", "root": {"name": "Canvas", "children": [
  {"name": "Felt", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
   "components": [{"type": "Image", "fields": {"color": [0.05, 0.35, 0.2, 1]}}]},
  {"name": "RatingDialog", "active": false, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
   "components": [
     {"type": "Image", "fields": {"sprite": "Sprites/Dialogs/TouchLayer", "color": [1, 1, 1, 0.6]}},
     {"type": "RatingDialog", "refs": {"_layerTouch": "Canvas/RatingDialog", "_dialog": "Canvas/RatingDialog/Panel",
       "_content": "Canvas/RatingDialog/Panel/Content", "_yesButton": "Canvas/RatingDialog/Panel/YesButton",
       "_noButton": "Canvas/RatingDialog/Panel/NoButton"}}],
   "children": [
     {"name": "Panel", "position": [0, 40], "size": [600, 400],
      "components": [{"type": "CanvasGroup"},
                     {"type": "Image", "fields": {"sprite": "Sprites/Dialogs/Panel", "border": [40, 40, 40, 110],
                                                  "raycastTarget": false}}],
      "children": [
        {"name": "Title", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "position": [0, -8],
         "size": [500, 84],
         "components": [{"type": "Label", "fields": {"text": "Rate us", "fontSize": 40, "bold": true,
                                                      "color": [1, 1, 1, 1]}}]},
        {"name": "Content", "position": [0, 20], "size": [520, 110],
         "components": [{"type": "Label", "fields": {"text": "", "fontSize": 30, "wrap": true, "color": [1, 1, 1, 1]}}]},
        {"name": "YesButton", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [-130, 80], "size": [220, 88],
         "components": [{"type": "Image", "fields": {"sprite": "Sprites/Buttons/ButtonGreen", "border": [46, 46, 46, 46]}},
                        {"type": "Button"}],
         "children": [{"name": "Text", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
                       "components": [{"type": "Label", "fields": {"text": "Rate now", "fontSize": 32, "bold": true,
                                                                    "color": [1, 1, 1, 1]}}]}]},
        {"name": "NoButton", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [130, 80], "size": [220, 88],
         "components": [{"type": "Image", "fields": {"sprite": "Sprites/Buttons/ButtonRed", "border": [46, 46, 46, 46]}},
                        {"type": "Button"}],
         "children": [{"name": "Text", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
                       "components": [{"type": "Label", "fields": {"text": "Later", "fontSize": 32, "bold": true,
                                                                    "color": [1, 1, 1, 1]}}]}]}
      ]}
   ]},
  {"name": "WatchAdsDialog", "active": false, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
   "components": [
     {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}},
     {"type": "InGameWatchAdsDialog", "refs": {"_layerTouch": "Canvas/WatchAdsDialog",
       "_dialog": "Canvas/WatchAdsDialog/Panel", "_contentDialog": "Canvas/WatchAdsDialog/Panel/Content",
       "_contentWatchAds": "Canvas/WatchAdsDialog/Panel/Watch/Text",
       "_contenContinueChip": "Canvas/WatchAdsDialog/Panel/Continue/Text",
       "_contenContinueOtheTable": "Canvas/WatchAdsDialog/Panel/Other/Text",
       "_continueChipButton": "Canvas/WatchAdsDialog/Panel/Watch", "_continueButton": "Canvas/WatchAdsDialog/Panel/Continue",
       "_otherTableButton": "Canvas/WatchAdsDialog/Panel/Other"}}],
   "children": [
     {"name": "Panel", "size": [600, 500], "components": [{"type": "CanvasGroup"}],
      "children": [
        {"name": "Content", "position": [0, 180], "size": [500, 60], "components": [{"type": "Label"}]},
        {"name": "Watch", "position": [0, 60], "size": [400, 80], "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "Text", "size": [380, 70], "components": [{"type": "Label"}]}]},
        {"name": "Continue", "position": [0, -60], "size": [400, 80], "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "Text", "size": [380, 70], "components": [{"type": "Label"}]}]},
        {"name": "Other", "position": [0, -180], "size": [400, 80], "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "Text", "size": [380, 70], "components": [{"type": "Label"}]}]}
      ]}
   ]}
]}})";

// Both dialogs find their parts through the "refs" paths in _SCENE, and the tests reach the same
// nodes by path, so renaming a node there means changing the refs and the tests with it.
class DialogsSceneTest : public PlatformTest::AdsSceneFixture {
protected:
    // The base SetUp comes first because the steps after it use what it prepares. The scene file
    // has to be written before LoadScene asks for it by name, and the settings are there before
    // any test starts a manager.
    void SetUp() override {
        AdsSceneFixture::SetUp();
        WriteAsset("Scenes/DialogsTable.json", _SCENE);
        WriteSetting("StoreSetting", R"({"ApplicationID": "com.tabletop.blackjack"})");
        WriteSetting("AdsSetting", R"({"MinShowFullScreen": 2, "MaxShowFullScreen": 2})");
        app->LoadScene("DialogsTable");
        Frames();
    }
    // The path has to name a node of the loaded scene, because the result of Find is used at once.
    template <class T>
    T* Get(std::string_view path) {
        return Find(path)->GetComponent<T>();
    }
};

TEST_F(DialogsSceneTest, TheRatingDialogAsksAndEachAnswerReachesTheManagerSilently) {
    struct Case {
        const char* button;
        bool rated;
    };
    // The two answers leave opposite traces: Yes stores "Rated" and opens one link, No stores
    // "RatingDate" and opens none. The checks below derive both from the one flag, so each case
    // also proves that the other answer's trace is absent.
    for (const Case& c : {Case{"Canvas/RatingDialog/Panel/YesButton", true},
                          Case{"Canvas/RatingDialog/Panel/NoButton", false}}) {
        SCOPED_TRACE(c.button);
        Get<RatingDialog>("Canvas/RatingDialog")->Show();
        // Time for the dialog to open before its button is tapped; the same wait after the tap
        // lets it close before it is checked for being hidden.
        Advance(0.3);
        EXPECT_EQ(Get<Engine::Label>("Canvas/RatingDialog/Panel/Content")->GetText(),
                  "Do you love this game? Rate now!");
        // One picture is enough, since the dialog looks the same in both cases until a button is
        // tapped.
        if (c.rated) Snapshot("rating-dialog");
        // Cleared after the dialog has opened, so only a sound caused by the tap or the closing
        // would be counted.
        app->Sounds().ClearPlays();
        app->TapNode(c.button);
        Advance(0.3);
        EXPECT_FALSE(Shows("Canvas/RatingDialog")) << "hidden after the answer";
        EXPECT_TRUE(app->Sounds().Plays().empty()) << "neither button plays a sound";
        Engine::KeyValueStore& settings = Engine::KeyValueStore::Current();
        EXPECT_EQ(settings.HasKey("Rated"), c.rated);
        EXPECT_EQ(settings.HasKey("RatingDate"), !c.rated);
        EXPECT_EQ(openedLinks.size(), c.rated ? 1u : 0u);
        // The store and the list of links outlast the loop's turn. Without this the "Rated" key of
        // the first case would still be there in the second, which expects it to be missing, and
        // the one opened link would be counted again.
        settings.DeleteAll();
        openedLinks.clear();
    }
}

TEST_F(DialogsSceneTest, TheOutOfChipsWatchButtonFollowsTheVideoThroughAFailureAndItsRetry) {
    // Provider settings come before Load, so the first video request already takes 1 s and then
    // fails.
    SampleAdProvider::Instance().SetLoadSeconds(1.0f);
    SampleAdProvider::Instance().SetFailing(AdKind::RewardedVideo, true);
    auto* dialog = Get<InGameWatchAdsDialog>("Canvas/WatchAdsDialog");
    // The dialog is filled and shown before the ads start, so the button has to follow each change
    // while it is on screen, not just take its state when it opens.
    dialog->UpdateData(500, 1000);
    dialog->Show();
    Frames();
    auto* watch = Get<Engine::Button>("Canvas/WatchAdsDialog/Panel/Watch");
    AdsManager::GetInstance().Load();
    Advance(1.1);
    EXPECT_FALSE(watch->IsInteractable());
    SampleAdProvider::Instance().SetFailing(AdKind::RewardedVideo, false);
    // Counted from Load, the request fails at 1 s and is repeated at 31 s. This wait ends at about
    // 30.9 s, still before the retry, although the provider would by now succeed.
    Advance(29.8);
    EXPECT_FALSE(watch->IsInteractable()) << "the retry waits 30 s";
    // Ends at about 32.2 s, past the answer to the retry at 32 s, so the button becomes usable
    // without the dialog being opened again.
    Advance(1.3);
    EXPECT_TRUE(watch->IsInteractable());

    // A video closed (here early) greys the button out until the next one has loaded.
    AdsManager::GetInstance().ShowRewardVideo();
    Advance(2.0);
    app->TapNode("SampleRewarded/Page/CloseButton");
    // Two frames let the close reach the dialog, yet are far too short for the next video's 1 s
    // load, so the button is seen in between, greyed out.
    Frames(2);
    EXPECT_FALSE(watch->IsInteractable());
    // The next video is requested as soon as one closes, so its 1 s load is over here. After a
    // failure the button would need the 30 s wait as well.
    Advance(1.1);
    EXPECT_TRUE(watch->IsInteractable());
}

}  // namespace
}  // namespace MonetisationTest
