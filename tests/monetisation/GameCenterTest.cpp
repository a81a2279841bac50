/*
 * Checks how GameCenter carries scores to the leaderboards: the board identifiers come from the
 * DefaultSetting asset at Load, reports go on to OfflineGamesService, and ShowLeaderboard opens an
 * overlay scene. The fixture writes the setting before a test body runs, and Entry reads the
 * stored result back from the current service. Load has to come before reports, and Frames gives
 * the sign-in time to answer.
 */
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "monetisation/GameCenter.h"
#include "platform/games/OfflineGamesService.h"
#include "profile/LevelManager.h"
#include "tests/platform/AdsSceneFixture.h"

namespace MonetisationTest {
namespace {

using Platform::Games::OfflineGamesService;

class GameCenterTest : public PlatformTest::AdsSceneFixture {
protected:
    void SetUp() override {
        AdsSceneFixture::SetUp();
        WriteSetting("DefaultSetting",
                     R"({"PlayerCoin": 1000, "TotalLevel": 10, "NumberNeedWin": 3, "NumberDeck": 6,
            "AndroidLeaderboardTopCoinID": "board_coin", "AndroidLeaderboardTopLevelID": "board_level"})");
    }
    // As the main menu does it, with the sign-in answered.
    GameCenter& LoadedGameCenter() {
        GameCenter& center = GameCenter::GetInstance();
        center.Load();
        Frames();
        return center;
    }
    const Platform::Games::LeaderboardEntry* Entry(std::string_view board) {
        return OfflineGamesService::Current().Store().Find(board);
    }
    std::string Text(std::string_view path) const {
        return Find(path)->GetComponent<Engine::Label>()->GetText();
    }
    bool LeaderboardShown() const {
        return Engine::SceneManager::GetSceneByName("LeaderboardOverlay") != nullptr;
    }
};

TEST_F(GameCenterTest, BeforeLoadReportsAndTheLeaderboardScreenAreDropped) {
    GameCenter& center = GameCenter::GetInstance();
    center.ReportTopCoin(5000);
    center.ReportTopLevel(2);
    center.ShowLeaderboard();
    // Three frames are enough for the overlay to appear in the tests below that do load, so its
    // absence here means the request was dropped, not that it is late.
    Frames(3);
    EXPECT_FALSE(LeaderboardShown());
    EXPECT_TRUE(center.LeaderboardID_TopCoin.empty());
    center.Load();
    Frames();
    EXPECT_EQ(Entry("board_coin"), nullptr) << "no queue: the early report is lost";
    EXPECT_EQ(Entry("board_level"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(root / "data" / "Leaderboards.json"));
}

TEST_F(GameCenterTest, LoadReadsTheIdentifiersAndSignsInOnce) {
    GameCenter& center = LoadedGameCenter();
    EXPECT_EQ(center.GetNode()->Name(), "GameCenter");
    EXPECT_EQ(center.LeaderboardID_TopCoin, "board_coin");
    EXPECT_EQ(center.LeaderboardID_TopLevel, "board_level");
    const OfflineGamesService& service = OfflineGamesService::Current();
    EXPECT_TRUE(service.IsAuthenticated());
    EXPECT_TRUE(service.Configuration().requestIdToken);
    // The second Load must not sign in again; the log lines that read exactly Login are counted
    // below and must stay at 1.
    center.Load();
    int logins = 0;
    for (const auto& line : Lines(Engine::LogLevel::Info)) logins += line == "Login";
    EXPECT_EQ(logins, 1);
}

TEST_F(GameCenterTest, ScoresGoToTheirBoardsEveryTimeAndSurviveARestart) {
    GameCenter& center = LoadedGameCenter();
    center.ReportTopCoin(4200);
    // A repeated and a lower score are both passed on: the three calls give reports 3, best 4200
    // and last 3900.
    center.ReportTopCoin(4200);
    center.ReportTopCoin(3900);
    center.ReportTopLevel(3);
    // The level mode reports completed levels through its hook once the service is loaded.
    LevelManager::Default().ReportTopLevel(4);
    EXPECT_EQ(Entry("board_coin")->reports, 3);
    EXPECT_EQ(Entry("board_coin")->best, 4200);
    EXPECT_EQ(Entry("board_coin")->last, 3900);
    // 3 came from the direct call and 4 through the hook of LevelManager, which makes two reports
    // with best 4.
    EXPECT_EQ(Entry("board_level")->best, 4);
    EXPECT_EQ(Entry("board_level")->reports, 2);

    Restart();
    // Nothing is reported after the restart, so the values on the screen must come from the saved
    // scores.
    LoadedGameCenter().ShowLeaderboard();
    Frames(3);
    ASSERT_TRUE(LeaderboardShown());
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopCoin/Title"), "Best balance");
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopCoin/Value"), "4.200");
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopCoin/Date"), "Best on 2026-12-23");
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopLevel/Title"), "Completed levels");
    EXPECT_EQ(Text("Canvas/Panel/Rows/TopLevel/Value"), "4");
}

TEST_F(GameCenterTest, TheLeaderboardScreenOpensOnceSignInHasAnswered) {
    GameCenter& center = GameCenter::GetInstance();
    center.Load();
    // Asked for after Load but before the answer, the screen is held back and opens later, unlike
    // a request made before Load.
    center.ShowLeaderboard();
    EXPECT_FALSE(LeaderboardShown()) << "it waits for the sign-in's answer";
    Frames(3);
    EXPECT_TRUE(LeaderboardShown());
}

}  // namespace
}  // namespace MonetisationTest
