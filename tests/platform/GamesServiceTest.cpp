/*
 * Checks OfflineGamesService from sign-in to saved scores and the leaderboard screen. The service
 * must be initialised and activated before Authenticate can succeed, and scores and the screen
 * depend on that sign-in; SignIn does these steps in order. Reports change a per-board entry in
 * Leaderboards.json, which the tests read back after Restart, damage on purpose, or view through
 * the overlay's labels. Callbacks and scene changes need a frame or more, hence the calls to
 * Frames.
 */
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "AdsSceneFixture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Label.h"
#include "platform/games/LeaderboardOverlay.h"
#include "platform/games/LeaderboardStore.h"
#include "platform/games/OfflineGamesService.h"

namespace PlatformTest {
namespace {

using Platform::Games::GamesClientConfiguration;
using Platform::Games::LeaderboardOverlay;
using Platform::Games::LeaderboardStore;
using Platform::Games::OfflineGamesService;

class GamesServiceTest : public AdsSceneFixture {
protected:
    OfflineGamesService& Service() { return OfflineGamesService::Current(); }

    // Initialised, active, both leaderboards defined and signed in, as the game starts it.
    void SignIn() {
        Service().Initialize(GamesClientConfiguration{true});
        Service().Activate();
        Service().DefineLeaderboard("top_coin", "Best balance");
        Service().DefineLeaderboard("top_level", "Completed levels");
        Service().Authenticate({});
    }
    std::string Text(std::string_view path) const {
        return Find(path)->GetComponent<Engine::Label>()->GetText();
    }
    std::filesystem::path ScoresFile() const { return root / "data" / "Leaderboards.json"; }
};

TEST_F(GamesServiceTest, SignInSucceedsOnlyOnceInitialisedAndActiveAndAnswersInTheNextFrame) {
    // Both steps are needed: three of the four combinations must answer false, and a failed
    // sign-in must leave no identity token.
    struct Case {
        bool initialize, activate, expected;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                          Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.initialize) + std::to_string(c.activate));
        // Gives each case a service that has not been initialised or activated by the case before.
        Restart();
        if (c.initialize) Service().Initialize(GamesClientConfiguration{true});
        if (c.activate) Service().Activate();
        std::vector<bool> answers;
        // The callback refers to the local list, so Frames must deliver the answer before the pass
        // ends.
        Service().Authenticate([&](bool success) { answers.push_back(success); });
        EXPECT_TRUE(answers.empty()) << "never inside the call";
        Frames();
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
        EXPECT_EQ(Service().IsAuthenticated(), c.expected);
        EXPECT_EQ(Service().IdToken().empty(), !c.expected);
    }
}

TEST_F(GamesServiceTest, ScoresAreRefusedBeforeSignInAndKeptPerLeaderboardAcrossARestart) {
    std::vector<bool> answers;
    auto answer = [&](bool success) { answers.push_back(success); };
    // Refused because nobody has signed in; the 900 does not appear in the count of reports
    // checked below.
    Service().ReportScore(900, "top_coin", answer);
    SignIn();
    Service().ReportScore(1500, "top_coin", answer);
    now += std::chrono::hours{24};
    Service().ReportScore(700, "top_coin", answer);  // lower: the best stays
    Service().ReportScore(3, "top_level", answer);
    Service().ReportScore(4, "", answer);
    Frames();
    // In call order: refused before sign-in, three scores accepted, and the one without a board
    // name refused.
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, true, false}));
    EXPECT_TRUE(std::filesystem::exists(ScoresFile()));

    Restart();
    const auto* coin = Service().Store().Find("top_coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->best, 1500);
    EXPECT_EQ(coin->bestDate, "2026-12-23");
    // The last score and its date follow every accepted report, while the best keeps 1500 and the
    // day it was reached: 700 a day later changes only the first pair.
    EXPECT_EQ(coin->last, 700);
    EXPECT_EQ(coin->lastDate, "2026-12-24");
    // 1500 and 700 are counted; the refused 900 is not.
    EXPECT_EQ(coin->reports, 2);
    const auto* level = Service().Store().Find("top_level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->best, 3);
    EXPECT_EQ(Service().Store().Find("top_other"), nullptr);
}

TEST_F(GamesServiceTest, ADamagedScoresFileIsKeptAsideLoggedAndTheBoardsStartEmpty) {
    // The cases range from a file cut off in the middle to valid JSON of the wrong shape or type.
    // The last one is given its length of 10 because it contains a zero byte, at which a plain C
    // string would end.
    const std::vector<std::string> damaged = {"", "{\"leaderboards\": ", "[1, 2]",
                                              "{\"leaderboards\": {\"top_coin\": {\"best\": \"many\"}}}",
                                              std::string("\x00\xff\x13garbage", 10)};
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        Restart();
        // Clears the backup and the copies set aside by earlier cases; a leftover backup would be
        // recovered, and leftover copies would spoil the count of one below.
        std::filesystem::remove_all(root / "data");
        std::filesystem::create_directories(root / "data");
        std::ofstream(ScoresFile(), std::ios::binary) << content;
        // Drops what the restart logged, so that the two errors counted below come from reading
        // the damaged file.
        logged.clear();
        SignIn();
        EXPECT_EQ(Service().Store().Entries().size(), 0u);
        const auto errors = Lines(Engine::LogLevel::Error);
        // First the file is set aside, then the missing backup is reported as well; with a good
        // backup there is just the first line.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find(ScoresFile().string() + " is damaged"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("kept as " + ScoresFile().string() + ".damaged-"), std::string::npos)
            << errors[0];
        EXPECT_NE(errors[1].find("Leaderboard file " + ScoresFile().string() +
                                 " and its backup cannot be read; the leaderboards start empty"),
                  std::string::npos)
            << errors[1];
        // The damaged bytes are still there under the new name.
        int aside = 0;
        // The new name ends in a part that is not fixed, so the copy is found by its prefix.
        for (const auto& entry : std::filesystem::directory_iterator(root / "data")) {
            if (entry.path().filename().string().starts_with("Leaderboards.json.damaged-")) {
                ++aside;
                std::ifstream in(entry.path(), std::ios::binary);
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
            }
        }
        EXPECT_EQ(aside, 1);
        // A new report starts a good file.
        Service().ReportScore(2000, "top_coin", {});
        // Without this the score could come from memory; after a restart it must have been read
        // from the new file.
        Restart();
        ASSERT_NE(Service().Store().Find("top_coin"), nullptr);
        EXPECT_EQ(Service().Store().Find("top_coin")->best, 2000);
    }
}

// Like the save records: the scores come back from the backup, which is written back at once.
TEST_F(GamesServiceTest, ADamagedScoresFileIsRecoveredFromItsBackup) {
    SignIn();
    // Two reports are needed: the second save leaves the state after the first in the backup. Both
    // states have best 1500, so the number of reports tells them apart, 1 in the backup against 2
    // in the lost file.
    Service().ReportScore(1500, "top_coin", {});
    Service().ReportScore(900, "top_coin", {});
    Frames();
    Restart();
    std::ofstream(ScoresFile(), std::ios::binary) << "{\"leaderboards\": ";
    logged.clear();
    SignIn();
    const auto* entry = Service().Store().Find("top_coin");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->best, 1500);
    EXPECT_EQ(entry->reports, 1) << "the backup holds the scores before the last report";
    const auto errors = Lines(Engine::LogLevel::Error);
    // A single error, since the backup could be read and the boards do not start empty.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("kept as " + ScoresFile().string() + ".damaged-"), std::string::npos)
        << errors[0];
    // Reads the file itself, because the store in memory would look right even if the recovered
    // scores had not been written back.
    std::ifstream written(ScoresFile(), std::ios::binary);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(written), {}).find("\"reports\": 1"),
              std::string::npos)
        << "the file is good again";
}

TEST_F(GamesServiceTest, TheLeaderboardScreenShowsEachBoardsBestWithItsDateAndCloses) {
    SignIn();
    Frames();
    Service().ReportScore(12500, "top_coin", {});
    now += std::chrono::hours{48};
    // Lower and two days later: the row must keep 12.500 together with its own date, not the date
    // of the last report.
    Service().ReportScore(9000, "top_coin", {});
    Service().ShowLeaderboardUI();
    Frames(2);
    ASSERT_NE(Engine::SceneManager::GetSceneByName("LeaderboardOverlay"), nullptr);
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopCoin/Title"), "Best balance");
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopCoin/Value"), "12.500");
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopCoin/Date"), "Best on 2026-12-23");
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopLevel/Title"), "Completed levels");
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopLevel/Value"), "-");
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopLevel/Date"), "No score yet");
    Snapshot("leaderboard");

    Service().ShowLeaderboardUI();  // already open: not a second copy
    Frames();
    int screens = 0;
    // Looking a scene up by name would not reveal a second copy, so the loaded scenes are counted.
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        screens += scene->Name() == "LeaderboardOverlay";
    EXPECT_EQ(screens, 1);
    app->TapNode("Canvas/Panel/CloseButton");
    Frames();
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("LeaderboardOverlay"), nullptr);
}

TEST_F(GamesServiceTest, TheBackKeyOrAFrameClosesTheLeaderboardScreen) {
    SignIn();
    Frames();
    // Both ways run in one signed-in session, so the second pass also shows that the screen can be
    // opened again after it was closed.
    for (bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "in a frame");
        Service().ShowLeaderboardUI();
        Frames(2);
        ASSERT_NE(Engine::SceneManager::GetSceneByName("LeaderboardOverlay"), nullptr);
        if (backKey) {
            Engine::FrameLoop::SendBackKey();
        } else {
            // Called from outside any input handling, so closing must work without a tap or a key
            // press.
            Engine::SceneManager::FindObjectOfType<LeaderboardOverlay>()->Close();
        }
        Frames();
        EXPECT_EQ(Engine::SceneManager::GetSceneByName("LeaderboardOverlay"), nullptr);
    }
}

TEST_F(GamesServiceTest, TheLeaderboardScreenNeedsASignedInPlayer) {
    // A defined board is not enough; the service was never initialised, activated or signed in
    // here.
    Service().DefineLeaderboard("top_coin", "Best balance");
    Service().ShowLeaderboardUI();
    Frames(2);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("LeaderboardOverlay"), nullptr);
}

TEST(LeaderboardOverlayFormat, ScoresAreGroupedInThreesWithADotAsEveryAmountOfTheGame) {
    struct Case {
        std::int64_t score;
        const char* text;
    };
    // The minus sign is not part of a group of three. The smallest 64-bit value has no positive
    // counterpart in its type, so it guards against formatting by plain negation, which would
    // overflow.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.000"}, Case{-1234567, "-1.234.567"},
                          Case{std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"}})
        EXPECT_EQ(LeaderboardOverlay::FormatScore(c.score), c.text);
}

}  // namespace
}  // namespace PlatformTest
