/*
 * Runs AdsManager against the sample ad provider and checks how often interstitials appear, how
 * failed loads are retried, what the reward video announces and that one banner goes up. StartAds
 * prepares the setting, the provider and the BusEar, then calls Load and waits out the first
 * requests. From there the tests advance the time, tap the close buttons and compare what the ear
 * has heard, in order. Many waits stop just before or just after a deadline, so they depend on the
 * durations set in StartAds and on the 30 s retry.
 */
#include <string>
#include <vector>

#include "BusEar.h"
#include "engine/ui/Button.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/AdKind.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/SampleAdProvider.h"
#include "tests/platform/AdsSceneFixture.h"

namespace MonetisationTest {
namespace {

using Platform::Ads::AdKind;
using Platform::Ads::SampleAdProvider;

class AdsManagerTest : public PlatformTest::AdsSceneFixture {
protected:
    // Ads that load in 1 s; an interstitial closable after 3 s; videos of 10 s.
    AdsManager& StartAds(int minShow, int maxShow, std::vector<AdKind> failing = {}) {
        // Written before the manager is first used, so that Load finds these values. The two
        // numbers are spliced into the JSON between raw strings.
        WriteSetting("AdsSetting", R"({"AndroidAppID": "app", "AndroidBannerID": "banner",
            "AndroidIntertitialID": "interstitial", "AndroidRewardVideoID": "video", "RewardCoinMenu": 750,
            "MinShowFullScreen": )" + std::to_string(minShow) +
                                       R"(, "MaxShowFullScreen": )" + std::to_string(maxShow) + "}");
        SampleAdProvider& provider = SampleAdProvider::Instance();
        provider.SetLoadSeconds(1.0f);
        provider.SetCloseLockSeconds(3.0f);
        provider.SetVideoSeconds(10.0f);
        // Set before Load, so the very first request of these kinds already fails.
        for (AdKind kind : failing) provider.SetFailing(kind, true);
        // Listening starts before Load; otherwise the first "ready" or "not ready" could go
        // unheard.
        ear.Listen();
        AdsManager& ads = AdsManager::GetInstance();
        ads.Load();
        // 0.1 s more than the load time, so the first answers, good or bad, are in when the tests
        // begin. Their sums therefore start at 1.1 s.
        Advance(1.1);
        return ads;
    }

    // One finished round; true when it put an interstitial on screen, which is then closed
    // and given the time to load the next one.
    bool RoundEnd() {
        // Asked for at every round end; the manager decides whether one is due.
        AdsManager::GetInstance().RequestInterstitial();
        Frames();
        if (!Shows("SampleInterstitial/Page")) return false;
        // Just past the 3 s during which the close button is locked. The 1.2 s after the tap cover
        // the 1 s load of the next interstitial, so the following round end is not skipped for
        // want of one.
        Advance(3.1);
        app->TapNode("SampleInterstitial/Page/CloseButton");
        Advance(1.2);
        EXPECT_FALSE(Shows("SampleInterstitial/Page"));
        return true;
    }
    // The round ends (counted from 1) at which an interstitial showed.
    std::vector<int> ShownAt(int rounds, int first = 1) {
        // Numbering can go on from an earlier call: ShownAt(8, 5) plays rounds 5 to 12.
        std::vector<int> shown;
        for (int round = first; round < first + rounds; ++round)
            if (RoundEnd()) shown.push_back(round);
        return shown;
    }

    // Listen gives the bus this object's address, so the ear is a member that lasts as long as the
    // test and not a local of StartAds.
    BusEar ear;
};

TEST_F(AdsManagerTest, InterstitialsAreDueAfterTheDrawnIntervalPlusTwoRoundEnds) {
    struct Case {
        int minShow, maxShow;
        std::vector<int> draws;  // scripted intervals, in turn
        std::vector<int> expected;
    };
    // An interval n puts the next interstitial n + 2 round ends on. With 2..2 that is every 4th:
    // 4, 8, 12. The scripted draws 3, 1, 2 give steps of 5, 3 and 4, hence 5, 8, 12. For 5..2 the
    // interval is 5, so the first comes at 7 and the next would be at 14, beyond the 12 rounds
    // played.
    const std::vector<Case> cases = {
        {2, 2, {}, {4, 8, 12}}, {0, 1, {}, {2, 4, 6, 8, 10, 12}},
        {3, 3, {}, {5, 10}},    {1, 4, {3, 1, 2}, {5, 8, 12}},
        {5, 2, {}, {7}},  // a maximum below the minimum is read as the minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minShow) + ".." + std::to_string(c.maxShow));
        Restart();
        // In place before StartAds, so that the first interval can already come from the script.
        random->script.assign(c.draws.begin(), c.draws.end());
        StartAds(c.minShow, c.maxShow);
        EXPECT_EQ(ShownAt(12), c.expected);
    }
}

TEST_F(AdsManagerTest, ADueInterstitialThatHasNotLoadedIsSkippedAndTheNextWaitsAFullInterval) {
    StartAds(2, 2, {AdKind::Interstitial});
    EXPECT_EQ(ShownAt(4), std::vector<int>{}) << "due at the 4th, but nothing loaded";
    SampleAdProvider::Instance().SetFailing(AdKind::Interstitial, false);
    // Counted from Load, the request fails at 1 s, is repeated at 31 s and is loaded at 32 s;
    // StartAds used 1.1 s, so this wait ends at 32.1 s.
    Advance(31.0);  // the retry 30 s after the failed load
    ASSERT_TRUE(AdsManager::GetInstance().Interstitial()->IsLoaded());
    // The skipped 4th round end starts a new interval: 2 + 2 further round ends lead to 8, then to
    // 12. Had it stayed due, round 5 would have shown one.
    EXPECT_EQ(ShownAt(8, 5), (std::vector<int>{8, 12}));
}

TEST_F(AdsManagerTest, AFailedInterstitialIsAskedForAgainEvery30Seconds) {
    StartAds(2, 2, {AdKind::Interstitial});  // failed 1 s after Load
    const auto* failed = AdsManager::GetInstance().Interstitial();
    // From Load, this reaches 30.9 s, just short of the retry at 31 s, and the next step passes it
    // at 31.2 s. A changed pointer is the sign that a new interstitial was requested.
    Advance(29.8);
    EXPECT_EQ(AdsManager::GetInstance().Interstitial(), failed);
    Advance(0.3);
    const auto* second = AdsManager::GetInstance().Interstitial();
    EXPECT_NE(second, failed) << "a fresh interstitial 30 s after the failure";
    Advance(1.0);
    EXPECT_FALSE(second->IsLoaded()) << "this one failed too";
    SampleAdProvider::Instance().SetFailing(AdKind::Interstitial, false);
    // The second one failed at 32 s, so the next retry is at 62 s: this stops at 61.7 s, and the
    // step after it reaches 63.3 s, past the load at 63 s.
    Advance(29.5);
    EXPECT_EQ(AdsManager::GetInstance().Interstitial(), second);
    Advance(1.6);
    EXPECT_TRUE(AdsManager::GetInstance().Interstitial()->IsLoaded());
}

TEST_F(AdsManagerTest, AFailedVideoDisablesWatchingAndIsRequestedAgain30SecondsLater) {
    AdsManager& ads = StartAds(2, 2, {AdKind::RewardedVideo});
    EXPECT_EQ(ear.Take(), std::vector<std::string>{"not ready"});
    EXPECT_FALSE(ads.AllowWatchRewardAds());
    ads.ShowRewardVideo();
    Frames();
    EXPECT_FALSE(Shows("SampleRewarded/Page")) << "no video to show";

    // Still failing at the first retry (asked for 30 s after the failure, answered 1 s later):
    // retried again, indefinitely.
    Advance(29.8);
    EXPECT_TRUE(ear.Take().empty());
    Advance(1.2);
    EXPECT_EQ(ear.Take(), std::vector<std::string>{"not ready"});
    SampleAdProvider::Instance().SetFailing(AdKind::RewardedVideo, false);
    Advance(29.9);
    EXPECT_TRUE(ear.Take().empty());
    EXPECT_FALSE(ads.AllowWatchRewardAds());
    // The second failure came at 32 s, the retry goes out at 62 s and is answered at 63 s.
    // Watching stays barred until that answer, not merely until the request.
    Advance(1.2);
    EXPECT_EQ(ear.Take(), std::vector<std::string>{"ready"});
    EXPECT_TRUE(ads.AllowWatchRewardAds());
}

TEST_F(AdsManagerTest, AVideoClosedEarlyCreditsNothingAndTheNextOneIsRequestedAtOnce) {
    AdsManager& ads = StartAds(2, 2);
    EXPECT_EQ(ear.Take(), std::vector<std::string>{"ready"});
    ads.ShowRewardVideo();
    // Short of the 10 s video, so closing now must not produce WatchRewardAdsSuccess.
    Advance(6.0);
    app->TapNode("SampleRewarded/Page/CloseButton");
    Frames(2);
    EXPECT_EQ(ear.Take(), (std::vector<std::string>{"CloseRewardVideo", "not ready"}));
    EXPECT_FALSE(ads.AllowWatchRewardAds());
    // Enough only because the next video was requested at the close; a 30 s wait as after a
    // failure would leave the ear empty.
    Advance(1.0);
    EXPECT_EQ(ear.Take(), std::vector<std::string>{"ready"});
}

TEST_F(AdsManagerTest, AVideoWatchedToItsEndPaysBeforeItCloses) {
    AdsManager& ads = StartAds(2, 2);
    // Drops the "ready" of the first load, so the comparison below holds only what the video
    // causes.
    ear.Take();
    ads.ShowRewardVideo();
    Advance(10.2);
    // Heard while the page is still open: the reward belongs to reaching the end, not to the
    // close.
    EXPECT_EQ(ear.Take(), std::vector<std::string>{"WatchRewardAdsSuccess"});
    app->TapNode("SampleRewarded/Page/CloseButton");
    Frames(2);
    EXPECT_EQ(ear.Take(), (std::vector<std::string>{"CloseRewardVideo", "not ready"}));
    EXPECT_EQ(ads.GetRewardInMenu(), 750);

    // The process ends while a video and an interstitial are on screen.
    Advance(1.1);
    ads.ShowRewardVideo();
    AdsManager::GetInstance().RequestInterstitial();
    Frames();
    Restart();
    EXPECT_EQ(Find("SampleRewarded"), nullptr);
}

TEST_F(AdsManagerTest, LoadRunsOncePerProcessAndPutsUpOneBanner) {
    AdsManager& ads = StartAds(2, 2);
    ads.Load();
    ads.Load();
    // Time for a second set of requests to be answered, had the repeated calls made one; it would
    // show as another banner or another "ready".
    Advance(1.1);
    EXPECT_TRUE(Shows("SampleBanner/Bar"));
    int banners = 0;
    for (auto& node : Engine::SceneManager::ActiveScene()->Roots()) banners += node->Name() == "SampleBanner";
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(ear.Take(), std::vector<std::string>{"ready"}) << "one video request";
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "_bannerView_OnAdLoaded: "));
    EXPECT_EQ(&AdsManager::GetInstance(), &ads);
    EXPECT_EQ(ads.GetNode()->Name(), "AdsManager");
}

TEST_F(AdsManagerTest, AFailedBannerOnlyLogs) {
    StartAds(2, 2, {AdKind::Banner});
    // Well past 30 s, when the other kinds try again. A banner retry would fail too and leave a
    // second log line.
    Advance(60.0);
    EXPECT_FALSE(Shows("SampleBanner/Bar"));
    int failures = 0;
    for (const auto& line : Lines(Engine::LogLevel::Info))
        failures += line.starts_with("_bannerView_OnAdFailedToLoadL: No fill");
    EXPECT_EQ(failures, 1);
}

TEST_F(AdsManagerTest, BeforeLoadNothingShowsAndTheSettingFallsBackToItsDefaults) {
    AdsManager& ads = AdsManager::GetInstance();
    ads.ShowRewardVideo();
    ads.RequestInterstitial();
    EXPECT_FALSE(ads.AllowWatchRewardAds());
    EXPECT_EQ(ads.GetRewardInMenu(), 0);
    Frames();
    // Ad pages are roots of the scene, as the banner is, so a count of 1 shows that neither call
    // put one up.
    EXPECT_EQ(Engine::SceneManager::ActiveScene()->Roots().size(), 1u);

    // No asset file at all: the defaults, every interstitial interval 0.
    ads.Load();
    EXPECT_EQ(*AdsSetting::LoadAsset(), AdsSetting::CreateAsset());
    EXPECT_EQ(ads.NumberNextShowAds(), 0);
}

}  // namespace
}  // namespace MonetisationTest
