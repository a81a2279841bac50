/*
 * Checks the sample ad network with its three kinds of ad: banner, interstitial and rewarded
 * video. SampleAdProvider holds the shared settings, such as loading time, failures and video
 * length; an ad is created or fetched, loaded, and shown once the loading time has passed. Events
 * records what an ad reports, and the pages are inspected and closed through their nodes. Time
 * moves only through Advance and Frames, so the tests depend on advancing far enough before they
 * look.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "AdsSceneFixture.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/ads/SampleAdProvider.h"

namespace PlatformTest {
namespace {

using Platform::Ads::AdKind;
using Platform::Ads::AdPosition;
using Platform::Ads::AdSize;
using Platform::Ads::BannerView;
using Platform::Ads::InterstitialAd;
using Platform::Ads::RewardBasedVideoAd;
using Platform::Ads::SampleAdProvider;

// The events of one ad, in the order they arrived.
struct Events {
    std::vector<std::string> seen;
    // Works for all three kinds of ad: the requires checks add the closed and rewarded listeners
    // only where the type has such an event. The listeners keep a pointer to this object, so it
    // has to stay alive and in place while the ad can still fire.
    template <class Ad>
    void Watch(Ad& ad) {
        ad.OnAdLoaded.AddListener([this] { seen.push_back("loaded"); });
        ad.OnAdFailedToLoad.AddListener([this](const std::string&) { seen.push_back("failed"); });
        if constexpr (requires { ad.OnAdClosed; })
            ad.OnAdClosed.AddListener([this] { seen.push_back("closed"); });
        if constexpr (requires { ad.OnAdRewarded; })
            ad.OnAdRewarded.AddListener([this] { seen.push_back("rewarded"); });
    }
};

class SampleAdsTest : public AdsSceneFixture {
protected:
    SampleAdProvider& Provider() { return SampleAdProvider::Instance(); }
    // The overlay is the name of the ad's root node, such as SampleInterstitial; its page must be
    // on screen, because the result of Find is used without a check.
    Engine::Label* Countdown(std::string_view overlay) {
        return Find(std::string(overlay) + "/Page/Countdown")->GetComponent<Engine::Label>();
    }
    Engine::Button* CloseButton(std::string_view overlay) {
        return Find(std::string(overlay) + "/Page/CloseButton")->GetComponent<Engine::Button>();
    }
};

TEST_F(SampleAdsTest, EachKindLoadsAfterTheLoadingTimeOrFailsWhenToldTo) {
    struct Case {
        AdKind kind;
        bool failing;
        const char* expected;
    };
    // Each kind runs once with success and once with failure, and exactly one event is expected,
    // so a failed load must not report loaded as well.
    for (const Case& c :
         {Case{AdKind::Banner, false, "loaded"}, Case{AdKind::Banner, true, "failed"},
          Case{AdKind::Interstitial, false, "loaded"}, Case{AdKind::Interstitial, true, "failed"},
          Case{AdKind::RewardedVideo, false, "loaded"}, Case{AdKind::RewardedVideo, true, "failed"}}) {
        SCOPED_TRACE(std::string(c.expected) + " kind " + std::to_string(static_cast<int>(c.kind)));
        Provider().SetLoadSeconds(2.0f);
        Provider().SetFailing(c.kind, c.failing);
        Events events;
        // Declared outside the switch so that the ad stays alive until its answer has come; an ad
        // owned by a case block would be destroyed before the time is advanced.
        std::shared_ptr<BannerView> banner;
        std::shared_ptr<InterstitialAd> interstitial;
        switch (c.kind) {
            case AdKind::Banner:
                banner = BannerView::Create("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
                events.Watch(*banner);
                banner->LoadAd();
                break;
            case AdKind::Interstitial:
                interstitial = InterstitialAd::Create("interstitial-unit");
                events.Watch(*interstitial);
                interstitial->LoadAd();
                break;
            case AdKind::RewardedVideo:
                events.Watch(RewardBasedVideoAd::Instance());
                RewardBasedVideoAd::Instance().LoadAd("video-unit");
                break;
        }
        // Never inside the call that asked: the answer comes in a later frame.
        EXPECT_TRUE(events.seen.empty());
        // 1.9 seconds is just short of the 2 second loading time, and the next 0.2 takes it to
        // 2.1, so both a too early and a missing answer are caught.
        Advance(1.9);
        EXPECT_TRUE(events.seen.empty());
        Advance(0.2);
        EXPECT_EQ(events.seen, std::vector<std::string>{c.expected});
        // Takes the switch back, so that a failure set for this kind cannot reach a later case.
        Provider().SetFailing(c.kind, false);
        Restart();
    }
}

TEST_F(SampleAdsTest, TheFailureSwitchAndLoadingTimeAreReadFromTheEnvironment) {
    ::setenv(SampleAdProvider::FailVariable, "rewarded,,banner,popup", 1);
    ::setenv(SampleAdProvider::LoadSecondsVariable, "4.5", 1);
    // The variables take effect with a new run, so each change to them is followed by a restart.
    Restart();
    // From the list rewarded, an empty item, banner and popup, the two known kinds are set to
    // fail, the empty item passes without a warning, and the unknown one is the single line
    // logged.
    EXPECT_TRUE(Provider().IsFailing(AdKind::RewardedVideo));
    EXPECT_TRUE(Provider().IsFailing(AdKind::Banner));
    EXPECT_FALSE(Provider().IsFailing(AdKind::Interstitial));
    EXPECT_FLOAT_EQ(Provider().LoadSeconds(), 4.5f);
    EXPECT_EQ(Lines(Engine::LogLevel::Warning),
              std::vector<std::string>{"BLACKJACK_ADS_FAIL: unknown ad kind 'popup'"});

    ::setenv(SampleAdProvider::FailVariable, "", 1);
    ::setenv(SampleAdProvider::LoadSecondsVariable, "soon", 1);
    logged.clear();
    Restart();
    EXPECT_FALSE(Provider().IsFailing(AdKind::RewardedVideo));
    // Text that is no number falls back to 1 second, the time that the waits of 1.1 seconds in the
    // other tests rely on.
    EXPECT_FLOAT_EQ(Provider().LoadSeconds(), 1.0f);
    EXPECT_EQ(Lines(Engine::LogLevel::Warning),
              std::vector<std::string>{"BLACKJACK_ADS_LOAD_SECONDS: not a number of seconds: 'soon'"});
    ::unsetenv(SampleAdProvider::FailVariable);
    ::unsetenv(SampleAdProvider::LoadSecondsVariable);
}

TEST_F(SampleAdsTest, TheBannerSitsAtTheBottomAndComesBackAfterEverySceneLoad) {
    Platform::Ads::MobileAds::Initialize("app-id");
    auto banner = BannerView::Create("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
    banner->LoadAd();
    EXPECT_FALSE(Shows("SampleBanner/Bar"));
    Advance(1.1);
    ASSERT_TRUE(Shows("SampleBanner/Bar"));
    const Engine::Node& bar = *Find("SampleBanner/Bar");
    // A 480 x 854 screen: the bar covers the bottom edge across the whole width, and no more
    // than its 100 canvas units (about 62 pixels) of height.
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(bar, {5, 850}));
    // The bar's upper edge lies near 854 - 62 = 792, so a point at height 800 is inside and one at
    // 780 is above it.
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(bar, {475, 800}));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(bar, {240, 780}));
    Snapshot("banner");

    // Loading a scene replaces the nodes of the old one, so the banner has to be put up again each
    // time; the second pass would reveal bars piling up.
    for (int load = 0; load < 2; ++load) {
        app->LoadScene("Blank");
        Frames();
        EXPECT_TRUE(Shows("SampleBanner/Bar")) << "after scene load " << load;
        EXPECT_EQ(Engine::SceneManager::ActiveScene()->Roots().size(), 2u);  // the felt and one banner
    }
    // Giving up the last owner takes the banner off the screen, without a call to Hide.
    banner.reset();
    Frames();
    EXPECT_EQ(Find("SampleBanner/Bar"), nullptr);

    auto top = BannerView::Create("banner-unit", AdSize::SmartBanner, AdPosition::Top);
    top->LoadAd();
    Advance(1.1);
    ASSERT_TRUE(Shows("SampleBanner/Bar"));
    EXPECT_TRUE(
        Engine::RectTransformUtility::RectangleContainsScreenPoint(*Find("SampleBanner/Bar"), {5, 4}));
    // 80 is below the bar's height of about 62 pixels, and 850 is where a bottom banner would be.
    EXPECT_FALSE(
        Engine::RectTransformUtility::RectangleContainsScreenPoint(*Find("SampleBanner/Bar"), {240, 80}));
    EXPECT_FALSE(
        Engine::RectTransformUtility::RectangleContainsScreenPoint(*Find("SampleBanner/Bar"), {240, 850}));
}

// Hidden before it loads, a banner loads off screen; scene loads do not bring it back, Show does.
TEST_F(SampleAdsTest, AHiddenBannerStaysOffScreenUntilShown) {
    auto banner = BannerView::Create("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
    // Called before LoadAd, so the wish to stay hidden has to be remembered until the ad arrives.
    banner->Hide();
    banner->LoadAd();
    Advance(1.1);
    ASSERT_TRUE(banner->IsLoaded());
    struct Step {
        const char* name;
        // A pointer to the member function to call, or null for the first step, which checks the
        // state as loaded.
        void (BannerView::*act)();
        bool shows;
    };
    for (const Step& step :
         {Step{"loaded hidden", nullptr, false}, Step{"shown", &BannerView::Show, true},
          Step{"shown twice", &BannerView::Show, true}, Step{"hidden", &BannerView::Hide, false},
          Step{"shown again", &BannerView::Show, true}}) {
        if (step.act) ((*banner).*step.act)();
        Frames();
        EXPECT_EQ(Shows("SampleBanner/Bar"), step.shows) << step.name;
        EXPECT_EQ(banner->IsShowing(), step.shows) << step.name;
        // Each step is checked again after a scene load, since the reload must keep both states: a
        // shown banner returns and a hidden one does not.
        app->LoadScene("Blank");
        Frames();
        EXPECT_EQ(Shows("SampleBanner/Bar"), step.shows) << step.name << ", after a scene load";
        // Never two bars: the felt and at most one banner.
        EXPECT_EQ(Engine::SceneManager::ActiveScene()->Roots().size(), step.shows ? 2u : 1u) << step.name;
    }
}

TEST_F(SampleAdsTest, AnInterstitialCoversTheScreenAndClosesOnlyAfterItsLockTime) {
    Provider().SetCloseLockSeconds(3.0f);
    auto interstitial = InterstitialAd::Create("interstitial-unit");
    Events events;
    events.Watch(*interstitial);
    EXPECT_FALSE(interstitial->Show()) << "nothing loaded yet";
    interstitial->LoadAd();
    Advance(1.1);
    ASSERT_TRUE(interstitial->IsLoaded());
    ASSERT_TRUE(interstitial->Show());
    // Show uses up the loaded ad at once, so the second call is refused even though the first page
    // is still on its way to the screen.
    EXPECT_FALSE(interstitial->IsLoaded()) << "one showing per load";
    EXPECT_FALSE(interstitial->Show());
    Frames();
    ASSERT_TRUE(Shows("SampleInterstitial/Page"));
    EXPECT_EQ(Countdown("SampleInterstitial")->GetText(), "Close in 3 s");
    EXPECT_FALSE(CloseButton("SampleInterstitial")->IsInteractable());
    Advance(1.0);
    Snapshot("interstitial-locked");
    // The tap lands on the button 1 second into the 3 second lock and must have no effect; 3 - 1
    // leaves the 2 shown in the countdown.
    app->TapNode("SampleInterstitial/Page/CloseButton");
    Frames();
    EXPECT_TRUE(Shows("SampleInterstitial/Page")) << "the close button is still locked";
    EXPECT_EQ(Countdown("SampleInterstitial")->GetText(), "Close in 2 s");
    // The shade takes every touch meant for the screen beneath.
    app->Tap({20, 20});
    EXPECT_TRUE(Shows("SampleInterstitial/Page"));

    // Together with the second above this reaches the full 3 seconds, at which the button unlocks.
    Advance(2.0);
    EXPECT_TRUE(CloseButton("SampleInterstitial")->IsInteractable());
    EXPECT_EQ(Countdown("SampleInterstitial")->GetText(), "You can close this ad");
    Snapshot("interstitial-closable");
    app->TapNode("SampleInterstitial/Page/CloseButton");
    Frames(2);
    EXPECT_EQ(Find("SampleInterstitial"), nullptr);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"loaded", "closed"}));
}

TEST_F(SampleAdsTest, AShowingAdGoneWithItsSceneEndsAsClosed) {
    auto interstitial = InterstitialAd::Create("interstitial-unit");
    Events events;
    events.Watch(*interstitial);
    interstitial->LoadAd();
    Advance(1.1);
    ASSERT_TRUE(interstitial->Show());
    Frames();
    // The page goes with its scene and no one taps the close button, yet the closed event must
    // still come, or code waiting for the end of the ad would wait forever.
    app->LoadScene("Blank");
    Frames(2);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"loaded", "closed"}));
    EXPECT_FALSE(interstitial->IsShowing());

    // The end of the run with an ad on screen: the ad and the network go quietly.
    interstitial->LoadAd();
    Advance(1.1);
    ASSERT_TRUE(interstitial->Show());
    Frames();
    // The ad is given up while its page is still showing, and the run ends after that, so neither
    // step may rely on the other still being there.
    interstitial.reset();
    Restart();
    EXPECT_EQ(Find("SampleInterstitial"), nullptr);
}

TEST_F(SampleAdsTest, ARewardedVideoCountsDownAndRewardsOnlyWhenWatchedToTheEnd) {
    Provider().SetVideoSeconds(10.0f);
    struct Case {
        double watchSeconds;
        std::vector<std::string> expected;
    };
    // The video lasts 10 seconds: 3.5 and 9.5 stop short of the end, the latter only just, and
    // 10.5 is past it. The reward must be reported before the closing.
    for (const Case& c : {Case{3.5, {"loaded", "closed"}}, Case{9.5, {"loaded", "closed"}},
                          Case{10.5, {"loaded", "rewarded", "closed"}}}) {
        SCOPED_TRACE("watched " + std::to_string(c.watchSeconds) + " s");
        Restart();
        // Set again after the restart, so that each case counts down from 10 whatever the new run
        // does to the provider's settings.
        Provider().SetVideoSeconds(10.0f);
        RewardBasedVideoAd& video = RewardBasedVideoAd::Instance();
        Events events;
        events.Watch(video);
        video.LoadAd("video-unit");
        Advance(1.1);
        ASSERT_TRUE(video.Show());
        Frames();
        EXPECT_EQ(Countdown("SampleRewarded")->GetText(), "Reward in 10 s");
        EXPECT_TRUE(CloseButton("SampleRewarded")->IsInteractable()) << "a video can be closed at once";
        Advance(c.watchSeconds);
        if (c.watchSeconds < 10) {
            // The rest is rounded up: after 3.5 seconds 6.5 remain and 7 is shown, after 9.5
            // seconds 0.5 remains and 1 is shown, so the text does not reach 0 before the reward.
            EXPECT_EQ(Countdown("SampleRewarded")->GetText(),
                      "Reward in " + std::to_string(static_cast<int>(std::ceil(10 - c.watchSeconds))) + " s");
            if (c.watchSeconds == 3.5) Snapshot("rewarded-counting");
        } else {
            EXPECT_EQ(Countdown("SampleRewarded")->GetText(), "Reward earned - close the video");
            // The longest of the countdown texts must fit on one line of the label.
            EXPECT_EQ(Countdown("SampleRewarded")->Layout().size(), 1u)
                << "a second line runs into the page's own";
            Snapshot("rewarded-earned");
        }
        app->TapNode("SampleRewarded/Page/CloseButton");
        Frames(2);
        EXPECT_EQ(Find("SampleRewarded"), nullptr);
        EXPECT_EQ(events.seen, c.expected);
        // The video is a shared instance rather than one made per showing, so it must not count as
        // loaded once it has been used.
        EXPECT_FALSE(video.IsLoaded());
        EXPECT_FALSE(video.Show()) << "a new video must be loaded first";
    }
}

}  // namespace
}  // namespace PlatformTest
