/*
 * Exercises the advertisement system over two fake back ends that write their calls into a
 * journal, which the analytics recorder and the delegate can share. A test loads units and
 * placements with Configure, asks for an ad or raises a back-end event, and compares what Taken
 * returns; that also empties the journal for the next step. Draws come from a scripted random
 * source, so percentage placements have known outcomes. The cases cover when a placement is due,
 * which unit gives the ad, banners, running, configuring and events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "FakeAdvertisement.h"
#include "RecordingAdDelegate.h"
#include "SystemsFixture.h"
#include "engine/core/Random.h"
#include "framework/systems/GameDirector.h"
#include "framework/systems/ads/AdvertisementConfig.h"
#include "framework/systems/ads/AdvertisementSystem.h"
#include "tests/rules/ScriptedRandom.h"

namespace FrameworkSystemsTest {

namespace Ads = TarnFramework::Gameplay::GameSystem::Advertisements;
using Ads::AdvertisementSystem;
using Ads::Data::AdMetaData;
using Ads::Data::AdPlacementData;
using Ads::Data::AdPosition;
using Ads::Data::AdUnit;
using Ads::Data::PlatformAdId;

// A unit of `provider` with "<provider>-banner", "-interstitial" and "-reward" as its iOS ids
// (the desktop's), those of `kinds` only ("bir": all three).
AdUnit Unit(const std::string& provider, const std::string& kinds = "bir", AdMetaData meta = {}) {
    // Gives an empty id for a kind whose letter is missing: Unit("alpha", "br") has "alpha-banner"
    // and "alpha-reward" but no interstitial id. The system takes an empty id as no ad of that
    // kind.
    auto id = [&](char kind, const char* name) {
        return kinds.find(kind) == std::string::npos ? std::string() : provider + "-" + name;
    };
    // The three empty texts at the end are the Android ids, so these units offer ads only while
    // the platform uses the iOS ones.
    return AdUnit(provider,
                  PlatformAdId(id('b', "banner"), id('i', "interstitial"), id('r', "reward"), "", "", ""),
                  meta);
}

// Notes each analytics event as "analytics.<event> <name>=<value> ..." in a case's journal.
class JournalAnalytics : public TarnFramework::Gameplay::GameSystem::Analytics::IAnalyticSystem {
public:
    // Static because Add creates the recorder itself and leaves no moment to pass a journal in. It
    // points into the running test, and is null outside one.
    static inline std::vector<std::string>* journal = nullptr;

    void LogScreen(std::string_view) override {}
    void LogEvent(std::string_view eventName,
                  std::span<const TarnFramework::Gameplay::GameSystem::Analytics::AnalyticParameter>
                      parameters) override {
        std::string line = "analytics." + std::string(eventName);
        // Parameters keep the order in which they were sent, so a line reads
        // "analytics.monetization ad_start=0 placement=level_end" and a change of order fails the
        // comparison.
        for (const auto& parameter : parameters) line += " " + parameter.Name() + "=" + parameter.Value();
        if (journal != nullptr) journal->push_back(line);
    }
    void LogException(std::string_view, bool) override {}
};

// A system over two fakes, providers "alpha" and "beta", noting their calls in one journal, with
// the director's analytics noting in it too.
class AdvertisementSystemTest : public SystemsFixture {
protected:
    // The fakes need their journal before a test calls them, so it is handed over here and not in
    // each test.
    void SetUp() override {
        SystemsFixture::SetUp();
        system.Add<FakeAlpha>().Add<FakeBeta>();
        Alpha().journal = &journal;
        Beta().journal = &journal;
        JournalAnalytics::journal = &journal;
        auto analytics = std::make_shared<TarnFramework::Gameplay::GameDirector::AnalyticSystem>();
        analytics->Add<JournalAnalytics>();
        // The system under test is given no analytics of its own; replacing the director's is what
        // brings its events into the journal.
        TarnFramework::Gameplay::GameDirector::SetAnalyticSystem(analytics);
    }

    void TearDown() override {
        // The journal ends with this test while the static pointer lives on, so it is cleared to
        // keep a later event from writing into a destroyed list.
        JournalAnalytics::journal = nullptr;
        SystemsFixture::TearDown();
    }

    // The system keeps its own share of the back end, so the reference stays good for as long as
    // the system holds it.
    FakeAlpha& Alpha() { return *system.Get<FakeAlpha>(); }
    FakeBeta& Beta() { return *system.Get<FakeBeta>(); }

    void Configure(std::vector<AdUnit> units, std::vector<AdPlacementData> placements) {
        // The config ends with this call, so the system has to take the lists over and can't keep
        // the pointer. An empty list here leaves the earlier one in place.
        Ads::AdvertisementConfig config{std::move(units), std::move(placements)};
        system.LoadConfig(&config);
    }

    std::int32_t Counter(const std::string& placement) const {
        for (const auto& data : system.Placements())
            if (data.PlacementName() == placement) return data.CurrentFrequency();
        // An unknown name fails the test, and -1 is a count that no case expects, so the
        // comparison at the caller fails as well.
        ADD_FAILURE() << "no placement " << placement;
        return -1;
    }

    // The journal since the last call: the back ends' calls, and with `analytics` the events
    // recorded and those the delegate was told too.
    std::vector<std::string> Taken(bool analytics = false) {
        // The exchange empties the list but keeps the same vector object, so the pointers held by
        // the fakes and the recorder stay good.
        std::vector<std::string> taken = std::exchange(journal, {});
        if (!analytics)
            std::erase_if(taken, [](const std::string& line) {
                // Lines are told apart by their prefix alone, so a back end's lines must not begin
                // with either of these.
                return line.starts_with("analytics.") || line.starts_with("delegate.");
            });
        return taken;
    }

    // Held by the test as well as by the scoped source, so that a case can fill the script and
    // read the number of calls.
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    Engine::ScopedRandomSource scopedRandom{random};
    // Declared before the system, and so destroyed after it: a back end that still writes while
    // the system goes away finds its journal alive.
    std::vector<std::string> journal;
    AdvertisementSystem system;
};

// ---- The placement rule --------------------------------------------------------------------

struct PlacementCase {
    const char* name;
    // When counting, the number of requests up to and including the one that shows. With
    // percentage on, the highest draw that still shows.
    std::int32_t frequency;
    bool percentage;
    // One number for each request, taken from the front. It is empty for the counting cases, which
    // must not draw.
    std::deque<int> draws;
    std::vector<bool> shown;  // one per request
    // The placement's count after the last request: 0 when that one was due, otherwise the
    // requests counted so far or the draw that missed.
    std::int32_t counterAfter;
};

void PrintTo(const PlacementCase& test, std::ostream* out) {
    *out << test.name;
}

class PlacementRule : public AdvertisementSystemTest, public ::testing::WithParamInterface<PlacementCase> {};

// The rule is the same for both kinds of full-screen ad.
TEST_P(PlacementRule, DecidesEachRequest) {
    const PlacementCase& test = GetParam();
    struct Kind {
        const char* name;
        // Default arguments don't carry over to a call through a member pointer, so the provider
        // has to be passed as empty text below.
        void (AdvertisementSystem::*show)(std::string_view, std::string_view);
        const char* line;
    };
    for (const Kind& kind :
         {Kind{"interstitial", &AdvertisementSystem::ShowInterstitial,
               "alpha.ShowInterstitial alpha-interstitial"},
          Kind{"rewarded", &AdvertisementSystem::ShowRewardAds, "alpha.ShowRewardAds alpha-reward"}}) {
        SCOPED_TRACE(kind.name);
        // The draws are used up by the first kind of ad, so the script is filled again for the
        // second.
        random->script = test.draws;
        // Loading the placement anew also puts its count back to 0; otherwise the second kind
        // would go on from where the first ended.
        Configure({Unit("alpha")}, {AdPlacementData("level_end", test.frequency, test.percentage)});
        std::vector<bool> shown;
        for (std::size_t i = 0; i < test.shown.size(); ++i) {
            (system.*kind.show)("level_end", "");
            // Taken after each request, so every entry of the result belongs to one request. It
            // counts as shown when exactly the expected line was written.
            const std::vector<std::string> calls = Taken();
            shown.push_back(calls == std::vector<std::string>{kind.line});
        }
        EXPECT_EQ(shown, test.shown);
        EXPECT_EQ(Counter("level_end"), test.counterAfter);
        // Percentage draws once for each request, shown or not, and counting doesn't draw at all:
        // three requests give 3 calls or 0.
        EXPECT_EQ(random->calls, test.percentage ? static_cast<int>(test.shown.size()) : 0);
        random->calls = 0;
    }
}

// With a frequency of 3 the count goes 1, 2, 0, 1, 2, 0, 1, so the third and sixth requests show
// and the seventh leaves 1. With a percentage of 40 a draw of 40 still shows and sets the count to
// 0, while 41 shows nothing and stays as the count. Since draws run up to 99 here, 99 shows at
// each of them, and 0 still shows at a draw of 0.
INSTANTIATE_TEST_SUITE_P(
    Ads, PlacementRule,
    ::testing::Values(
        PlacementCase{"CountingZeroShowsEveryTime", 0, false, {}, {true, true, true}, 0},
        PlacementCase{"CountingOneShowsEveryTime", 1, false, {}, {true, true, true}, 0},
        PlacementCase{"CountingThreeShowsAtEveryThird",
                      3,
                      false,
                      {},
                      {false, false, true, false, false, true, false},
                      1},
        PlacementCase{"PercentageNinetyNineShowsAtAnyDraw", 99, true, {99, 0, 57}, {true, true, true}, 0},
        // The last draw is kept when it shows nothing.
        PlacementCase{"PercentageZeroShowsOnlyAtZero", 0, true, {0, 1, 99}, {true, false, false}, 99},
        PlacementCase{"PercentageShowsUpToItsThreshold", 40, true, {40, 41}, {true, false}, 41}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AdvertisementSystemTest, ADisabledPlacementNeitherShowsNorCountsUntilEnabledAgain) {
    Configure({Unit("alpha")}, {AdPlacementData("level_end", 3, false)});
    system.ShowInterstitial("level_end");
    system.ShowInterstitial("level_end");
    system.SetActivePlacement("level_end", false);
    system.SetActivePlacement("level_end", false);
    // The first of these would be the third counted request and would show if the switch were
    // ignored. The count stays at 2 through all four.
    for (int i = 0; i < 4; ++i) system.ShowInterstitial("level_end");
    EXPECT_EQ(Taken(), std::vector<std::string>{});
    EXPECT_EQ(Counter("level_end"), 2);
    // Switched off twice, one switch on is enough: the third counted request shows.
    system.SetActivePlacement("level_end", true);
    system.ShowInterstitial("level_end");
    EXPECT_EQ(Taken(), std::vector<std::string>{"alpha.ShowInterstitial alpha-interstitial"});
}

TEST_F(AdvertisementSystemTest, AnUnknownPlacementShowsNothing) {
    // A frequency of 0 shows at each request, so an empty journal can only mean that the name
    // wasn't found; the system doesn't fall back on the placement it has.
    Configure({Unit("alpha")}, {AdPlacementData("level_end", 0, false)});
    system.ShowInterstitial("menu");
    system.ShowRewardAds("menu");
    EXPECT_EQ(Taken(), std::vector<std::string>{});
}

// ---- Choosing the ad -----------------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    const char* provider;
    // Changes the state of the first provider's fake before the request. When empty, the fake
    // stays as it was made, ready and not showing.
    std::function<void(FakeAlpha&)> alpha;
    std::vector<std::string> calls;
};

void PrintTo(const ChoiceCase& test, std::ostream* out) {
    *out << test.name;
}

class AdChoice : public AdvertisementSystemTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Two units share the provider alpha: the first has no interstitial id, so the third in the list
// is the one expected to show.
TEST_P(AdChoice, TakesTheFirstUnitWithAnAdReady) {
    // A unit without interstitial and one of a provider without back end come first, and are
    // passed over.
    Configure({Unit("alpha", "br"), Unit("gamma"), Unit("alpha"), Unit("beta")},
              {AdPlacementData("level_end", 1, false)});
    // Calling an empty std::function throws, so cases without a change of state are passed over.
    if (GetParam().alpha) GetParam().alpha(Alpha());
    // With a frequency of 1 this request is due, so the outcome depends on the choice of unit
    // alone.
    system.ShowInterstitial("level_end", GetParam().provider);
    EXPECT_EQ(Taken(), GetParam().calls);
}

// An unusable ad is passed over in favour of the next unit when no provider is named. A named
// provider gets no replacement: alpha not ready gives nothing although beta could show.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdChoice,
    ::testing::Values(
        ChoiceCase{"AnyProviderGivesTheFirstUnits", "", {}, {"alpha.ShowInterstitial alpha-interstitial"}},
        ChoiceCase{"NamingTheSecondGivesItsAd", "beta", {}, {"beta.ShowInterstitial beta-interstitial"}},
        ChoiceCase{"AProviderWithoutBackEndGivesNothing", "gamma", {}, {}},
        ChoiceCase{"NotReadyPassesToTheNext",
                   "",
                   [](FakeAlpha& alpha) { alpha.interstitialReady = false; },
                   {"beta.ShowInterstitial beta-interstitial"}},
        ChoiceCase{"ShowingPassesToTheNext",
                   "",
                   [](FakeAlpha& alpha) { alpha.interstitialShowing = true; },
                   {"beta.ShowInterstitial beta-interstitial"}},
        ChoiceCase{"NamedButNotReadyGivesNothing",
                   "alpha",
                   [](FakeAlpha& alpha) { alpha.interstitialReady = false; },
                   {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// With a frequency of 2 the first request counts 1 and the second is due. The count goes back to 0
// before it turns out that no unit can show, so the missed ad isn't made up for: the third request
// counts 1 again and the fourth shows.
TEST_F(AdvertisementSystemTest, AnAdDueWhileEveryOneShowsIsLostAndTheCountStartsAgain) {
    Configure({Unit("alpha"), Unit("beta")}, {AdPlacementData("level_end", 2, false)});
    Alpha().interstitialShowing = Beta().interstitialShowing = true;
    system.ShowInterstitial("level_end");
    system.ShowInterstitial("level_end");
    // The count is checked while both ads are still showing, so the reset comes from the request
    // and not from an ad being shown.
    EXPECT_EQ(Counter("level_end"), 0);
    Alpha().interstitialShowing = Beta().interstitialShowing = false;
    system.ShowInterstitial("level_end");
    // Both providers are free again, yet this request shows nothing, as it is the first of a new
    // round.
    EXPECT_EQ(Taken(), std::vector<std::string>{});
    system.ShowInterstitial("level_end");
    EXPECT_EQ(Taken(), std::vector<std::string>{"alpha.ShowInterstitial alpha-interstitial"});
    // Only the interstitial shown is logged; nothing is said of the one lost.
    EXPECT_EQ(Lines(Engine::LogLevel::Info),
              std::vector<std::string>{
                  "Ads - system.IsInterstitialReady: True -- system.IsInterstitialShowing: False"});
}

TEST_F(AdvertisementSystemTest, ARewardedAdIsNotLogged) {
    Configure({Unit("alpha")}, {AdPlacementData("reward", 0, false)});
    // The frequency of 0 makes the single request due, so the check on the log follows an ad that
    // really was shown.
    system.ShowRewardAds("reward");
    EXPECT_EQ(Taken(), std::vector<std::string>{"alpha.ShowRewardAds alpha-reward"});
    EXPECT_EQ(Lines(Engine::LogLevel::Info), std::vector<std::string>{});
}

// No config is loaded here: readiness is asked of the back ends themselves, not of the units.
TEST_F(AdvertisementSystemTest, ARewardedAdIsReadyWhenAnyBackEndHasOne) {
    Alpha().rewardReady = false;
    // One ready back end is enough; alpha has just been switched off and beta still answers.
    EXPECT_TRUE(system.IsRewardAdsReady());
    Beta().rewardReady = false;
    EXPECT_FALSE(system.IsRewardAdsReady());
}

// ---- Banners -------------------------------------------------------------------------------

struct BannerCase {
    const char* name;
    // The call under test, kept in the case because showing and hiding differ and may name a
    // provider.
    std::function<void(AdvertisementSystem&)> act;
    // Puts the fakes into the state the case needs before the call; empty when their first state
    // will do.
    std::function<void(FakeAlpha&, FakeBeta&)> state;
    std::vector<std::string> calls;
};

void PrintTo(const BannerCase& test, std::ostream* out) {
    *out << test.name;
}

class Banners : public AdvertisementSystemTest, public ::testing::WithParamInterface<BannerCase> {};

// No units are configured, so these calls reach the back ends directly and the lines carry no ad
// id.
TEST_P(Banners, ShowAndHide) {
    if (GetParam().state) GetParam().state(Alpha(), Beta());
    GetParam().act(system);
    EXPECT_EQ(Taken(), GetParam().calls);
}

// With no provider named, the back ends are called in the order they were added, alpha before
// beta.
INSTANTIATE_TEST_SUITE_P(Ads, Banners,
                         ::testing::Values(BannerCase{"EveryProvidersShows",
                                                      [](AdvertisementSystem& s) { s.ShowBanner(); },
                                                      {},
                                                      {"alpha.ShowBanner", "beta.ShowBanner"}},
                                           BannerCase{"OneProvidersShows",
                                                      [](AdvertisementSystem& s) { s.ShowBanner("beta"); },
                                                      {},
                                                      {"beta.ShowBanner"}},
                                           BannerCase{"AProviderWithoutBackEndShowsNone",
                                                      [](AdvertisementSystem& s) { s.ShowBanner("gamma"); },
                                                      {},
                                                      {}},
                                           BannerCase{"NotReadyOrShownAlreadyIsLeft",
                                                      [](AdvertisementSystem& s) { s.ShowBanner(); },
                                                      [](FakeAlpha& alpha, FakeBeta& beta) {
                                                          // Each fake gets one of the two reasons to be passed
                                                          // over, alpha not ready and beta already showing, so
                                                          // a single empty result covers both.
                                                          alpha.bannerReady = false;
                                                          beta.bannerShowing = true;
                                                      },
                                                      {}},
                                           BannerCase{
                                               "HideHidesTheShownOnly",
                                               [](AdvertisementSystem& s) { s.HideBanner(); },
                                               [](FakeAlpha&, FakeBeta& beta) { beta.bannerShowing = true; },
                                               {"beta.HideBanner"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- Running and configuring ---------------------------------------------------------------

TEST_F(AdvertisementSystemTest, RunConnectsTheBackEndsAndLoadsEachUnitsAds) {
    // Alpha has all three ids, gamma has no back end and beta has an interstitial id only, so one
    // run covers complete, passed-over and partial units.
    Configure({Unit("alpha", "bir", {AdPosition::Bot, false}), Unit("gamma"), Unit("beta", "i")}, {});
    system.Run();
    // Loading goes unit by unit, and within a unit banner, interstitial, then reward. Gamma is
    // skipped without stopping beta, ids left empty load nothing, and nothing is shown yet.
    EXPECT_EQ(Taken(), (std::vector<std::string>{
                           "alpha.LoadBanner alpha-banner Bot", "alpha.LoadInterstitial alpha-interstitial",
                           "alpha.LoadRewardAds alpha-reward", "beta.LoadInterstitial beta-interstitial"}));
    // Run makes the system the callback of its back ends; this is how their events reach the
    // methods tested further down.
    EXPECT_EQ(Alpha().Callback(), &system);
    EXPECT_EQ(Beta().Callback(), &system);
}

TEST_F(AdvertisementSystemTest, AGoneSystemIsNoLongerTheBackEndsCallback) {
    // A system of its own on the heap, so that the test can end it early while the fixture's stays
    // as it is.
    auto owned = std::make_unique<AdvertisementSystem>();
    owned->Add<FakeAlpha>();
    // A second owner for the back end: it outlives the system, which is the case in which a
    // callback left behind would point at a destroyed object.
    std::shared_ptr<FakeAlpha> kept = owned->Get<FakeAlpha>();
    owned->Run();
    ASSERT_EQ(kept->Callback(), owned.get());
    // Ending the system has to clear the callback, since the kept back end could otherwise still
    // call into it.
    owned.reset();
    EXPECT_EQ(kept->Callback(), nullptr);
}

struct ConfigCase {
    const char* name;
    // The second load, applied on top of one with the unit alpha and the placement "first".
    std::function<void(AdvertisementSystem&)> second;
    std::vector<std::string> providers;
    std::vector<std::string> placements;
};

void PrintTo(const ConfigCase& test, std::ostream* out) {
    *out << test.name;
}

class ConfigLoading : public AdvertisementSystemTest, public ::testing::WithParamInterface<ConfigCase> {};

// A list that holds something replaces the old one completely, and an empty one counts as not
// given. So a config can change placements alone, but loading can't be used to clear a list.
TEST_P(ConfigLoading, ReplacesOnlyTheListsGiven) {
    Configure({Unit("alpha")}, {AdPlacementData("first", 1, false)});
    GetParam().second(system);
    std::vector<std::string> providers, placements;
    // Names are compared in order, which also shows that new entries aren't added behind the old
    // ones.
    for (const auto& unit : system.AdUnits()) providers.push_back(unit.Provider());
    for (const auto& placement : system.Placements()) placements.push_back(placement.PlacementName());
    EXPECT_EQ(providers, GetParam().providers);
    EXPECT_EQ(placements, GetParam().placements);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, ConfigLoading,
    ::testing::Values(ConfigCase{"NoneChangesNothing",
                                 [](AdvertisementSystem& s) { s.LoadConfig(nullptr); },
                                 {"alpha"},
                                 {"first"}},
                      ConfigCase{"EmptyListsChangeNothing",
                                 [](AdvertisementSystem& s) {
                                     Ads::AdvertisementConfig empty;
                                     s.LoadConfig(&empty);
                                 },
                                 {"alpha"},
                                 {"first"}},
                      ConfigCase{
                          "PlacementsOnly",
                          [](AdvertisementSystem& s) {
                              // The units are left empty here, so alpha has to survive while
                              // "first" is replaced by "second".
                              Ads::AdvertisementConfig config{{}, {AdPlacementData("second", 1, false)}};
                              s.LoadConfig(&config);
                          },
                          {"alpha"},
                          {"second"}},
                      ConfigCase{"BothLists",
                                 [](AdvertisementSystem& s) {
                                     Ads::AdvertisementConfig config{{Unit("beta"), Unit("gamma")},
                                                                     {AdPlacementData("second", 1, false)}};
                                     s.LoadConfig(&config);
                                 },
                                 {"beta", "gamma"},
                                 {"second"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- Events from the back ends -------------------------------------------------------------

struct ForwardCase {
    const char* name;
    // A member pointer, so that one test body can raise any of the events and compare what
    // follows.
    void (AdvertisementSystem::*event)();
    // The complete journal in the order written; the lines starting with "delegate." are also the
    // ones expected to vanish when no delegate is set.
    std::vector<std::string> effects;  // with a delegate set
};

void PrintTo(const ForwardCase& test, std::ostream* out) {
    *out << test.name;
}

class Forwarding : public AdvertisementSystemTest, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(Forwarding, TellsTheDelegateAndRecordsTheAnalyticsInOrder) {
    // Alpha shows its banner by itself and beta keeps the default, so a loaded banner should bring
    // one ShowBanner call, not two. The placements stay empty, as events don't need them.
    Configure({Unit("alpha", "bir", {AdPosition::Bot, true}), Unit("beta")}, {});
    // The delegate writes into the same journal as the back ends and the analytics, which is what
    // makes their order visible.
    RecordingAdDelegate delegate(journal);
    // The system gets a plain pointer to a local object, so it is taken back below, before the
    // delegate goes out of scope.
    system.SetDelegate(&delegate);
    (system.*GetParam().event)();
    EXPECT_EQ(Taken(true), GetParam().effects);

    // Without a delegate the rest happens all the same.
    system.SetDelegate(nullptr);
    (system.*GetParam().event)();
    // The second expectation is derived from the first, so a case can't state two lists that
    // contradict each other.
    std::vector<std::string> withoutDelegate = GetParam().effects;
    std::erase_if(withoutDelegate, [](const std::string& line) { return line.starts_with("delegate."); });
    EXPECT_EQ(Taken(true), withoutDelegate);
}

using S = AdvertisementSystem;

// The order is part of what callers see: a dismissed interstitial is recorded before the delegate
// hears of it, while the reward events tell the delegate first. Loads and shows of full-screen ads
// bring no analytics, and of the failed loads just the reward one is recorded.
INSTANTIATE_TEST_SUITE_P(
    Ads, Forwarding,
    ::testing::Values(
        // Only alpha's unit shows its banner by itself, before the delegate hears of the load.
        ForwardCase{
            "BannerAdLoaded", &S::OnBannerAdLoaded, {"alpha.ShowBanner", "delegate.OnBannerAdLoaded"}},
        ForwardCase{"BannerAdDismiss", &S::OnBannerAdDismiss, {"delegate.OnBannerAdDismiss"}},
        ForwardCase{"BannerAdShow", &S::OnBannerAdShow, {"delegate.OnBannerAdShow"}},
        ForwardCase{"BannerAdFailedToLoad", &S::OnBannerAdFailedToLoad, {"delegate.OnBannerAdFailedToLoad"}},
        ForwardCase{"InterstitialLoaded", &S::OnInterstitialLoaded, {"delegate.OnInterstitialLoaded"}},
        ForwardCase{"InterstitialDismiss",
                    &S::OnInterstitialDismiss,
                    {"analytics.monetization ad_complete=0", "delegate.OnInterstitialDismiss"}},
        ForwardCase{"InterstitialShow", &S::OnInterstitialShow, {"delegate.OnInterstitialShow"}},
        ForwardCase{"InterstitialFailedToLoad",
                    &S::OnInterstitialFailedToLoad,
                    {"delegate.OnInterstitialFailedToLoad"}},
        ForwardCase{"RewardLoaded", &S::OnRewardLoaded, {"delegate.OnRewardLoaded"}},
        ForwardCase{"RewardShow", &S::OnRewardShow, {"delegate.OnRewardShow"}},
        ForwardCase{"RewardSkipped",
                    &S::OnRewardSkipped,
                    {"delegate.OnRewardSkipped", "analytics.monetization ad_skip=0"}},
        ForwardCase{"RewardDismiss",
                    &S::OnRewardDismiss,
                    {"delegate.OnRewardDismiss", "analytics.monetization ad_complete=0"}},
        ForwardCase{"RewardDidReward",
                    &S::OnRewardDidReward,
                    {"delegate.OnRewardDidReward",
                     "analytics.monetization ad_post_action=0 placement=rewards action=give_reward"}},
        ForwardCase{"RewardFailedToLoad",
                    &S::OnRewardFailedToLoad,
                    {"delegate.OnRewardFailedToLoad", "analytics.monetization ad_failed=0"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AdvertisementSystemTest, AnAdShownIsRecordedAsStartedAtItsPlacementFirst) {
    // A frequency of 2 makes the second interstitial request the due one, and 0 makes the reward
    // due at once.
    Configure({Unit("alpha")}, {AdPlacementData("level_end", 2, false), AdPlacementData("bonus", 0, false)});
    system.ShowInterstitial("level_end");
    EXPECT_EQ(Taken(true), std::vector<std::string>{}) << "nothing shown, nothing recorded";
    system.ShowInterstitial("level_end");
    system.ShowRewardAds("bonus");
    // The start is recorded before the back end is asked to show, with the placement's name and
    // not the provider's. An ad that finishes within the show call would therefore still be
    // recorded as started first.
    EXPECT_EQ(Taken(true), (std::vector<std::string>{"analytics.monetization ad_start=0 placement=level_end",
                                                     "alpha.ShowInterstitial alpha-interstitial",
                                                     "analytics.monetization ad_start=0 placement=bonus",
                                                     "alpha.ShowRewardAds alpha-reward"}));
}

}  // namespace FrameworkSystemsTest
