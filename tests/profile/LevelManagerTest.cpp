/*
 * Plays rounds through LevelManager and checks when a level ends, who is told, and what reaches
 * the player record. The fixture loads a GameDataManager on a memory folder and scopes both
 * managers, so Levels() reaches the test's own objects through LevelManager::Default(). Tests that
 * need a manager with no history scope a second one over the fixture's, while the player record
 * stays shared between them.
 */
#include <gtest/gtest.h>

#include "engine/storage/MemoryDataFolder.h"
#include "profile/LevelManager.h"
#include "tests/profile/ProfileFixture.h"

namespace {

// Five levels of three wins, on a store of the test's own.
class LevelManagerTest : public ::testing::Test {
protected:
    // The members, levels among them, are built before this body runs, so the manager can learn of
    // the five levels only after its construction. The assets come before Load, which makes the
    // new player's record from them.
    LevelManagerTest() {
        WriteSmallGame(assets);
        gameData.Load();
    }

    LevelManager& Levels() { return LevelManager::Default(); }

    TestSupport::TempFolder temp;
    // Member order matters: assets needs the path of temp, and destruction in reverse order ends
    // each scope before the manager it was given.
    AssetsScope assets{temp.Path()};
    GameDataManager gameData{std::make_shared<Engine::MemoryDataFolder>()};
    ScopedGameDataManager scopedGameData{gameData};
    LevelManager levels;
    ScopedLevelManager scopedLevels{levels};
    int wins = 0;
    int losses = 0;
    std::vector<std::int32_t> reported;
};

}  // namespace

TEST_F(LevelManagerTest, ANewPlayerStartsAtTheFirstLevelWithNoneCompleted) {
    EXPECT_EQ(Levels().TotalLevel(), 5);
    EXPECT_EQ(Levels().CurrentLevel(), 0);
    EXPECT_EQ(Levels().MaxLevelUnlocked(), -1);
    EXPECT_FALSE(Levels().IsLevelMode());
}

TEST_F(LevelManagerTest, ALevelEndsAtTheFirstCountThatReachesTheTarget) {
    struct Case {
        const char* rounds;  // W: win, L: loss or push
        int wins, losses;
        std::int32_t currentLevel;
    };
    // The target is three of either kind. WWLL stops at two each, so nothing fires and level 2
    // stays current; the fifth round of WWLLW is the third win, which fires the win callback once
    // and moves on to level 3. A lost level is not left: LLL still ends on 2.
    const Case cases[] = {
        {"WWLL", 0, 0, 2}, {"WWLLW", 1, 0, 3}, {"LLWWL", 0, 1, 2}, {"WWW", 1, 0, 3}, {"LLL", 0, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rounds);
        LevelManager fresh;
        ScopedLevelManager scope(fresh);
        int seenWins = 0, seenLosses = 0;
        Levels().AddWinCallback([&] { ++seenWins; });
        Levels().AddLoseCallback([&] { ++seenLosses; });
        Levels().EnterLevel(2);
        for (const char* round = c.rounds; *round != '\0'; ++round)
            *round == 'W' ? Levels().Win() : Levels().Lose();
        EXPECT_EQ(seenWins, c.wins);
        EXPECT_EQ(seenLosses, c.losses);
        EXPECT_EQ(Levels().CurrentLevel(), c.currentLevel);
        EXPECT_EQ(gameData.Player().CurrentLevel, c.wins ? 3 : 0) << "progress goes to the player record";
        // The record outlives the case's manager, so a 3 left by a won case would be found by the
        // next one.
        gameData.Player().CurrentLevel = 0;
    }
}

TEST_F(LevelManagerTest, RoundsOutsideLevelModeCountNothingAndLeavingALevelForgetsItsScore) {
    Levels().AddWinCallback([this] { ++wins; });
    // Five wins are more than the target of three, so a callback would show if rounds outside a
    // level were counted.
    for (int i = 0; i < 5; ++i) Levels().Win();
    Levels().EnterLevel(0);
    Levels().Win();
    Levels().Lose();
    EXPECT_EQ(Levels().CountWin(), 1);
    EXPECT_EQ(Levels().CountLose(), 1);
    Levels().ExitLevel();
    EXPECT_EQ(Levels().CountWin(), 0);
    EXPECT_EQ(Levels().CountLose(), 0);
    Levels().Win();
    Levels().Lose();
    EXPECT_EQ(Levels().CountWin(), 0);
    EXPECT_EQ(Levels().CountLose(), 0);
    EXPECT_EQ(wins, 0);
}

// Levels count from 0, so 4 is the last of five. Winning level 3 reports 4 completed levels;
// winning level 4 reports 5 but leaves the current level at 4.
TEST_F(LevelManagerTest, CompletingTheLastLevelStaysOnItAndReportsAllLevels) {
    Levels().ReportTopLevel = [this](std::int32_t completed) { reported.push_back(completed); };
    Levels().EnterLevel(3);
    for (int i = 0; i < 3; ++i) Levels().Win();
    Levels().EnterLevel(4);
    for (int i = 0; i < 3; ++i) Levels().Win();
    EXPECT_EQ(Levels().CurrentLevel(), 4);
    EXPECT_EQ(Levels().MaxLevelUnlocked(), 4);
    EXPECT_EQ(gameData.Player().CurrentLevel, 4);
    EXPECT_EQ(reported, (std::vector<std::int32_t>{4, 5}));
}

TEST_F(LevelManagerTest, ProgressComesBackFromThePlayerRecord) {
    // Set after Load, so the manager meets the value 5 as it is: it keeps it as the current level,
    // and the highest completed level is one less, 4.
    gameData.Player().CurrentLevel = 5;
    LevelManager restarted;
    ScopedLevelManager scope(restarted);
    EXPECT_EQ(Levels().CurrentLevel(), 5);
    EXPECT_EQ(Levels().MaxLevelUnlocked(), 4);
}

// With a count of zero, the index of the last level, count minus one, would be -1; both the
// manager and the record must stay at 0.
TEST_F(LevelManagerTest, WithNoLevelsConfiguredTheRecordNeverGoesNegative) {
    assets.Write("DefaultSetting", R"({"PlayerCoin": 1000})");
    LevelManager unconfigured;
    ScopedLevelManager scope(unconfigured);
    Levels().EnterLevel(0);
    Levels().Win();
    EXPECT_EQ(Levels().CurrentLevel(), 0);
    EXPECT_EQ(gameData.Player().CurrentLevel, 0);
}

TEST_F(LevelManagerTest, AListenerMayUnsubscribeWhileItIsCalled) {
    LevelManager::CallbackId id = 0;
    // The id is known only once AddLoseCallback returns, so the callback captures the variable by
    // reference and reads it when called.
    id = Levels().AddLoseCallback([&] {
        ++losses;
        Levels().RemoveCallback(id);
    });
    Levels().AddLoseCallback([&] { ++losses; });
    Levels().EnterLevel(0);
    for (int i = 0; i < 3; ++i) Levels().Lose();
    Levels().EnterLevel(0);
    for (int i = 0; i < 3; ++i) Levels().Lose();
    // The first lost level calls both listeners and the second only the one that stayed: 2 + 1 =
    // 3. A removal that made the running call skip the next listener would give 2.
    EXPECT_EQ(losses, 3);
}
