/*
 * Checks when RatingManager raises the ShowRating event and what the player's answer does to later
 * prompts. The tests feed finished rounds through PromptsFor, which returns the round numbers that
 * raised the event, and move the fixture's clock to let days pass. The round count lasts for one
 * run, whereas the answer is kept in the settings store under Rated or RatingDate, so it still
 * holds after Restart.
 */
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "BusEar.h"
#include "engine/storage/KeyValueStore.h"
#include "monetisation/RatingManager.h"
#include "tests/platform/AdsSceneFixture.h"

namespace MonetisationTest {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

class RatingManagerTest : public PlatformTest::AdsSceneFixture {
protected:
    void SetUp() override {
        AdsSceneFixture::SetUp();
        WriteSetting("StoreSetting", R"({"ApplicationID": "com.tabletop.blackjack"})");
        ear.Listen();
    }
    void Restart() {
        AdsSceneFixture::Restart();
        // The ear is set to listen again for the new run, as SetUp did for the first; the prompts
        // could not be counted without it.
        ear.Listen();
    }
    // The finished rounds, counted from 1 in this run, that raised the prompt; `results` has a
    // 'W' for each won round and an 'L' for each other one.
    std::vector<int> PromptsFor(std::string_view results) {
        std::vector<int> prompts;
        for (std::size_t round = 1; round <= results.size(); ++round) {
            RatingManager::GetInstance().CountGame(results[round - 1] == 'W');
            // Taking the events after each round ties a prompt to the round that raised it; two
            // prompts in one round would show as the same number twice.
            for (const auto& event : ear.Take())
                if (event == "ShowRating") prompts.push_back(static_cast<int>(round));
        }
        return prompts;
    }
    // As many won rounds.
    std::vector<int> PromptsIn(int rounds) {
        return PromptsFor(std::string(static_cast<std::size_t>(rounds), 'W'));
    }
    Engine::KeyValueStore& Settings() { return Engine::KeyValueStore::Current(); }

    BusEar ear;
};

TEST_F(RatingManagerTest, ANewPlayerIsAskedAtThe6thRoundAndEvery6RoundsAfterAnUnansweredPrompt) {
    EXPECT_EQ(PromptsIn(20), (std::vector<int>{6, 12, 18}));
    EXPECT_EQ(RatingManager::GetInstance().GetNode()->Name(), "RatingManager");
}

TEST_F(RatingManagerTest, APromptThatIsDueWaitsForTheNextWonRound) {
    struct Case {
        const char* results;
        std::vector<int> prompts;
    };
    // Lost rounds count too, but a won one is needed to ask. In WWWWWLLW the 6th and 7th rounds
    // are lost, so the prompt comes at 8. In the case with 6 and 14, the count starts again at 6,
    // is due at 12, and waits through two losses.
    for (const Case& c :
         {Case{"LLLLLLLLLLLLLLLLLLLL", {}}, Case{"LLLLLW", {6}}, Case{"LLLLLLLLW", {9}},
          Case{"WWWWWLLW", {8}}, Case{"WWWWWWLLLLLLLW", {6, 14}}, Case{"WLWLWLWLWLWL", {7}}}) {
        SCOPED_TRACE(c.results);
        Restart();
        EXPECT_EQ(PromptsFor(c.results), c.prompts);
    }
}

TEST_F(RatingManagerTest, TheRoundCountStartsAgainWithEveryRun) {
    EXPECT_EQ(PromptsIn(5), std::vector<int>{});
    Restart();
    EXPECT_EQ(PromptsIn(5), std::vector<int>{});
    Restart();
    EXPECT_EQ(PromptsIn(6), std::vector<int>{6});
}

TEST_F(RatingManagerTest, AfterADeclineThePromptWaitsFor5WholeDaysAndKeepsCounting) {
    struct Case {
        hours since;  // from the decline to the rounds after the 6th
        bool prompt;
    };
    // The decline, then 5 rounds that count, then rounds that only check the date.
    for (const Case& c : {Case{hours{0}, false}, Case{hours{4 * 24 + 23}, false}, Case{hours{5 * 24}, true},
                          Case{hours{40 * 24}, true}}) {
        SCOPED_TRACE(c.since.count());
        Restart();
        // Drops the decline date left by the case before, which would otherwise hold back the
        // prompt at round 6.
        Settings().DeleteAll();
        const auto declinedAt = now;
        EXPECT_EQ(PromptsIn(6), std::vector<int>{6});
        RatingManager::GetInstance().OnNoClick();
        // These rounds bring the new count to 5, so the single round after the clock moves is the
        // 6th and the date alone decides: 4 days 23 hours is 4 whole days and stays silent, 5
        // times 24 hours asks.
        EXPECT_EQ(PromptsIn(5), std::vector<int>{});
        now = declinedAt + c.since;
        EXPECT_EQ(PromptsIn(1), c.prompt ? std::vector<int>{1} : std::vector<int>{});
        // The next case has to start from the same moment, not from up to 40 days later.
        now = declinedAt;
    }
}

TEST_F(RatingManagerTest, ThePromptComesAtTheFirstRoundEndFiveDaysAfterTheDeclineAlsoAfterARestart) {
    EXPECT_EQ(PromptsIn(6), std::vector<int>{6});
    now += minutes{30};
    RatingManager::GetInstance().OnNoClick();
    // The clock starts at 12:00, so the 30 minutes show that the time of the decline is stored and
    // not that of the prompt.
    EXPECT_EQ(Settings().GetString("RatingDate"), "2026-12-23T12:30:00Z");
    Restart();
    now += hours{3 * 24};
    EXPECT_EQ(PromptsIn(10), std::vector<int>{}) << "6 rounds counted, but only 3 days gone";
    // Added to the 3 days above, this is one minute short of 5 days.
    now += hours{2 * 24} - minutes{1};
    EXPECT_EQ(PromptsIn(1), std::vector<int>{}) << "4 days 23 h 59 min count as 4 days";
    now += minutes{1};
    EXPECT_EQ(PromptsIn(1), std::vector<int>{1});
    EXPECT_EQ(PromptsIn(6), std::vector<int>{6}) << "the count started again at the prompt";
}

TEST_F(RatingManagerTest, AfterYesTheStorePageOpensOnceAndThePlayerIsNeverAskedAgain) {
    EXPECT_EQ(PromptsIn(6), std::vector<int>{6});
    RatingManager::GetInstance().OnYesClick();
    EXPECT_EQ(openedLinks, std::vector<std::string>{"market://details?id=com.tabletop.blackjack"});
    EXPECT_EQ(Settings().GetString("Rated"), "Rated");
    EXPECT_EQ(PromptsIn(30), std::vector<int>{});
    Restart();
    EXPECT_EQ(PromptsIn(30), std::vector<int>{});
    EXPECT_EQ(openedLinks.size(), 1u);
}

TEST_F(RatingManagerTest, AnUnreadableDeclineDateIsLoggedAndForgotten) {
    for (const char* stored :
         {"", "garbage", "2026-13-01T00:00:00Z", "2026-02-30T10:00:00Z", "23/12/2026 12:00:00",
          "2026-12-23T12:00:00", "2026-12-23T12:00:00Z trailing", "2026-12-23T25:00:00Z"}) {
        SCOPED_TRACE(stored);
        Restart();
        Settings().SetString("RatingDate", stored);
        logged.clear();
        // The bad date causes no waiting: the prompt comes at round 6 as for a new player. One
        // error for 7 rounds shows that the date is removed when first met and not read again.
        EXPECT_EQ(PromptsIn(7), std::vector<int>{6});
        EXPECT_EQ(Lines(Engine::LogLevel::Error),
                  std::vector<std::string>{"RatingDate '" + std::string(stored) +
                                           "' cannot be read; the rating prompt starts afresh"});
        EXPECT_FALSE(Settings().HasKey("RatingDate"));
    }
}

}  // namespace
}  // namespace MonetisationTest
