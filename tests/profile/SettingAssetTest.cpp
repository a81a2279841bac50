/*
 * Checks how the JSON setting assets become objects the game can use, whether the files are
 * absent, malformed, inconsistent or authored. The usual path is to write JSON into a temporary
 * assets folder, start a log capture, call LoadAsset and compare both the object and the logged
 * lines. Three outcomes are kept apart: an absent file gives the defaults, a file of the wrong
 * shape gives the defaults plus an error, and a well-shaped file with bad values is repaired and
 * the repairs are logged as errors. Loaded assets are cached, so a new result needs the cache
 * dropped first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/resources/Resources.h"
#include "profile/ChipSetting.h"
#include "profile/DailyRewardSetting.h"
#include "profile/DefaultSetting.h"
#include "profile/TableSetting.h"
#include "tests/profile/ProfileFixture.h"

using Engine::LogLevel;

namespace {

class SettingAssetTest : public ::testing::Test {
protected:
    // The folder is declared before the scope that takes its path. Members are built in this order
    // and destroyed in reverse, so the scope ends while its folder still exists.
    TestSupport::TempFolder temp;
    AssetsScope assets{temp.Path()};
};

}  // namespace

TEST_F(SettingAssetTest, MissingAssetsGiveTheDefaultsAndOnlyTheMissingDefaultsAreLogged) {
    TestSupport::LogCapture log;
    EXPECT_TRUE(ChipSetting::LoadAsset()->ChipSettingDatas.empty());
    const TableSetting& tables = *TableSetting::LoadAsset();
    EXPECT_TRUE(tables.TableSettingDatas.empty());
    // Here the four zeros of a default Bet stay as they are. Once chips are loaded from a file,
    // the same default is repaired to the smallest chip, as the repair test below expects.
    EXPECT_EQ(tables.QuickPlayTable.Bet, (std::vector<std::int64_t>{0, 0, 0, 0}));
    EXPECT_TRUE(DailyRewardSetting::LoadAsset()->Rewards.empty());
    // Counted before DefaultSetting is loaded, because that load is the one that logs when its
    // file is absent.
    EXPECT_EQ(log.lines.size(), 0u) << "the other assets may be left out";

    // Without its default setting a game would start players with nothing: the built-in
    // defaults are the authored ones, and the log says they are used.
    const DefaultSetting& defaults = *DefaultSetting::LoadAsset();
    EXPECT_EQ(defaults.PlayerCoin, 5000);
    EXPECT_EQ(defaults.TotalLevel, 100);
    EXPECT_EQ(defaults.NumberNeedWin, 3);
    EXPECT_EQ(defaults.NumberDeck, 6);
    EXPECT_TRUE(defaults.SFX && defaults.BGM);
    EXPECT_EQ(defaults.AndroidLeaderboardTopCoinID, "leaderboard_top_coin");
    // An absent file is a warning at most; the error level is kept for files that exist but cannot
    // be used as written.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "GameSetting/DefaultSetting is missing; the built-in defaults are "
                        "used (a new player starts with 5000 chips)"));
    std::ifstream authored(std::string(BJ_ASSETS_DIR) + "/GameSetting/DefaultSetting.json");
    // The authored file is parsed straight from BJ_ASSETS_DIR, since the loader is looking at the
    // empty temporary folder. A default changed in the code must be changed in that file too, or
    // this comparison fails.
    EXPECT_EQ(DefaultSetting::FromJson(nlohmann::json::parse(authored)), defaults)
        << "the built-in defaults are the authored asset";
}

TEST_F(SettingAssetTest, AFileNotOfTheAssetsShapeGivesTheDefaultsAndNamesTheProblem) {
    struct Case {
        const char* json;
        // Only part of the message is given, enough to show which field was refused and why.
        const char* logged;
    };
    // The cases go from the outside in: text that does not parse, valid JSON that is no object,
    // then single fields of the wrong type. 1.5 is a number but not whole, and 3000000000 is whole
    // but above the 32-bit limit of 2147483647, so each gets its own message.
    const Case cases[] = {
        {"{\"PlayerCoin\": 5", "GameSetting/DefaultSetting.json is not valid JSON"},
        {"[1, 2]", "GameSetting/DefaultSetting is not an object"},
        {R"({"PlayerCoin": "lots"})", "GameSetting/DefaultSetting.PlayerCoin is not a whole number"},
        {R"({"NumberDeck": 1.5})", "GameSetting/DefaultSetting.NumberDeck is not a whole number"},
        {R"({"TotalLevel": 3000000000})", "TotalLevel is not a 32-bit whole number"},
        {R"({"SFX": 1})", "GameSetting/DefaultSetting.SFX is not true or false"},
        {R"({"AndroidLeaderboardTopCoinID": 7})", "AndroidLeaderboardTopCoinID is not a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        assets.Write("DefaultSetting", c.json);
        // A fresh capture for each case, so a line logged for an earlier one cannot satisfy this
        // check.
        TestSupport::LogCapture log;
        EXPECT_EQ(*DefaultSetting::LoadAsset(), DefaultSetting::CreateAsset());
        EXPECT_TRUE(log.Has(LogLevel::Error, c.logged)) << (log.lines.empty() ? "" : log.lines[0].second);
    }

    // The first row is well formed, yet the result must still equal CreateAsset(): one bad entry
    // costs the whole asset, not just its own row. The index in the message counts from 0, so the
    // second row is [1].
    assets.Write("TableSetting", R"({"TableSettingDatas": [{"Min": 1}, {"Bet": [10, "x"]}]})");
    TestSupport::LogCapture log;
    EXPECT_EQ(*TableSetting::LoadAsset(), TableSetting::CreateAsset());
    EXPECT_TRUE(log.Has(LogLevel::Error, "TableSettingDatas[1].Bet is not a list of whole numbers"));
}

TEST_F(SettingAssetTest, BrokenInvariantsAreRepairedWithALogLine) {
    // Of the four chips, "c" goes for its value of 0 and "d" because "a" already has the value 50.
    // The first chip of a value wins and the file's order is kept, so 50 still stands before 10.
    assets.Write("ChipSetting", R"({"ChipSettingDatas": [{"Icon": "a", "Coin": 50}, {"Icon": "b", "Coin": 10},
                                    {"Icon": "c", "Coin": 0}, {"Icon": "d", "Coin": 50}]})");
    // Tables are checked against the chips that survive, 50 and 10. [10, 25, 50] loses only the
    // 25, while a row left with no valid chip, be it empty, [7, 8] or the default zeros, gets the
    // smallest chip, 10.
    assets.Write("TableSetting", R"({"QuickPlayTable": {"Bet": [10, 25, 50]},
                                     "TableSettingDatas": [{"Bet": []}, {"Bet": [7, 8]}, {"Min": 5}]})");
    assets.Write("DefaultSetting", R"({"NumberDeck": 0, "PlayerCoin": -5})");
    assets.Write("DailyRewardSetting", R"({"Rewards": []})");
    TestSupport::LogCapture log;

    const ChipSetting& chips = *ChipSetting::LoadAsset();
    ASSERT_EQ(chips.ChipSettingDatas.size(), 2u);
    EXPECT_EQ(chips.ChipSettingDatas[0], (ChipSettingData{"a", 50}));
    EXPECT_EQ(chips.ChipSettingDatas[1], (ChipSettingData{"b", 10}));

    const TableSetting& tables = *TableSetting::LoadAsset();
    EXPECT_EQ(tables.QuickPlayTable.Bet, (std::vector<std::int64_t>{10, 50}));
    ASSERT_EQ(tables.TableSettingDatas.size(), 3u);
    EXPECT_EQ(tables.TableSettingDatas[0].Bet, (std::vector<std::int64_t>{10}))
        << "no Bet: the smallest chip";
    EXPECT_EQ(tables.TableSettingDatas[1].Bet, (std::vector<std::int64_t>{10})) << "none matched a chip";
    EXPECT_EQ(tables.TableSettingDatas[2].Bet, (std::vector<std::int64_t>{10})) << "default Bet of zeros";

    // A value out of range is replaced on its own, unlike a value of the wrong type, which brings
    // back all the defaults.
    EXPECT_EQ(DefaultSetting::LoadAsset()->NumberDeck, 1);
    EXPECT_EQ(DefaultSetting::LoadAsset()->PlayerCoin, 0);
    // An empty list has no last reward to fall back on, so the answer is 0.
    EXPECT_EQ(DailyRewardSetting::LoadAsset()->RewardAt(0), 0);

    for (const char* line :
         {"GameSetting/ChipSetting: a chip of value 0 is left out",
          "GameSetting/ChipSetting: a second chip of value 50 is left out",
          "GameSetting/TableSetting: QuickPlayTable offers a chip of value 25 that no chip has",
          "GameSetting/TableSetting: TableSettingDatas[0] offers no chip; it offers the smallest chip, 10",
          "GameSetting/DefaultSetting: NumberDeck is 0; 1 is used",
          "GameSetting/DefaultSetting: PlayerCoin is -5; 0 is used",
          "GameSetting/DailyRewardSetting: Rewards is empty"}) {
        EXPECT_TRUE(log.Has(LogLevel::Error, line)) << line;
    }
}

TEST_F(SettingAssetTest, NumberDeckIsKeptBetweenOneAndTheBound) {
    // A shoe of a billion decks cannot be built; its value is repaired like one of 0.
    const struct {
        const char* json;
        std::int32_t used;
        // nullptr marks a value inside the bounds, which must be kept without a word in the log.
        const char* line;
    } cases[] = {
        {R"({"NumberDeck": 6})", 6, nullptr},
        {R"({"NumberDeck": 64})", 64, nullptr},
        {R"({"NumberDeck": 0})", 1, "GameSetting/DefaultSetting: NumberDeck is 0; 1 is used"},
        {R"({"NumberDeck": -2147483648})", 1,
         "GameSetting/DefaultSetting: NumberDeck is -2147483648; 1 is used"},
        {R"({"NumberDeck": 65})", 64, "GameSetting/DefaultSetting: NumberDeck is 65; 64 is used"},
        {R"({"NumberDeck": 1000000000})", 64,
         "GameSetting/DefaultSetting: NumberDeck is 1000000000; 64 is used"},
    };
    // 64 is kept and 65 becomes 64, which fixes the upper bound as inclusive. The lowest 32-bit
    // number passes the type check and is then raised to 1.
    for (const auto& c : cases) {
        assets.Write("DefaultSetting", c.json);
        TestSupport::LogCapture log;
        EXPECT_EQ(DefaultSetting::LoadAsset()->NumberDeck, c.used) << c.json;
        if (c.line) {
            EXPECT_TRUE(log.Has(LogLevel::Error, c.line)) << c.json;
        } else {
            // Searching for the bare field name catches a complaint in whatever words it is made.
            EXPECT_FALSE(log.Has(LogLevel::Error, "NumberDeck")) << c.json;
        }
    }
}

TEST_F(SettingAssetTest, RewardAtStaysInsideTheList) {
    // Built directly rather than loaded, so only the indexing is tested. A day past the end
    // repeats the last reward, so day 3 of three rewards gives 300, and a negative day gives the
    // first.
    DailyRewardSetting rewards{{100, 200, 300}};
    const std::pair<std::int32_t, std::int64_t> cases[] = {
        {0, 100}, {2, 300}, {3, 300}, {1000, 300}, {-1, 100}};
    for (const auto& [day, reward] : cases) EXPECT_EQ(rewards.RewardAt(day), reward) << day;
}

TEST_F(SettingAssetTest, LoadsAreCachedEqualAndSafeFromSeveralThreads) {
    assets.Write("DefaultSetting", R"({"PlayerCoin": 42, "NumberDeck": 6})");
    // This load fills the cache before the threads start and gives them a pointer to be compared
    // with.
    const DefaultSetting* first = DefaultSetting::LoadAsset();
    std::vector<const DefaultSetting*> seen(8);
    std::vector<std::thread> threads;
    // The vector already has its eight elements and each thread writes only its own, so the slots
    // need no lock. They are read only after every thread is joined.
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = DefaultSetting::LoadAsset(); });
    for (auto& thread : threads) thread.join();
    // Pointers are compared, not values: a second object with equal contents would fail.
    for (const auto* asset : seen) EXPECT_EQ(asset, first);
    EXPECT_EQ(first->PlayerCoin, 42);

    // After the cache is cleared the file is read again; the old object stays valid.
    assets.Write("DefaultSetting", R"({"PlayerCoin": 43, "NumberDeck": 6})");
    EXPECT_EQ(DefaultSetting::LoadAsset()->PlayerCoin, 43);
    // Callers keep plain pointers to assets, so a reload must build a new object instead of
    // overwriting the one they hold.
    EXPECT_EQ(first->PlayerCoin, 42);
}

TEST(AuthoredAssets, AreAGameWorthPlaying) {
    TestSupport::LogCapture log;
    Engine::Resources::SetAssetsDir(BJ_ASSETS_DIR);
    // The cache may still hold assets read from another folder; without this the loads below could
    // return those.
    Engine::SettingAsset::ClearCache();
    const auto& chips = *ChipSetting::LoadAsset();
    const auto& tables = *TableSetting::LoadAsset();
    const auto& defaults = *DefaultSetting::LoadAsset();
    const auto& rewards = *DailyRewardSetting::LoadAsset();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "the authored assets need no repair";

    ASSERT_GE(chips.ChipSettingDatas.size(), 6u);
    for (const auto& chip : chips.ChipSettingDatas) {
        EXPECT_TRUE(chip.Icon.starts_with("Sprites/Chips/")) << chip.Icon;
        // The path must contain the chip's value in digits, so a chip of 50 needs "50" somewhere
        // in its icon name.
        EXPECT_NE(chip.Icon.find(std::to_string(chip.Coin)), std::string::npos) << "its own picture";
        EXPECT_TRUE(Engine::Resources::Find(chip.Icon, {".svg", ".png"})) << chip.Icon << " is drawn";
    }
    // Every chip a table offers exists, so no table's tray has a hole or a repair.
    for (const auto& table : tables.TableSettingDatas) {
        for (const std::int64_t value : table.Bet) EXPECT_NE(chips.Find(value), nullptr) << value;
    }
    ASSERT_GE(tables.TableSettingDatas.size(), 5u);
    // Starts at 1 because each table is compared with the one before it.
    for (std::size_t i = 1; i < tables.TableSettingDatas.size(); ++i) {
        const auto& lower = tables.TableSettingDatas[i - 1];
        const auto& higher = tables.TableSettingDatas[i];
        EXPECT_LT(lower.Min, higher.Min) << "stakes rise along the list";
        EXPECT_LT(lower.Bet.front(), higher.Bet.front());
        EXPECT_LE(higher.Min, higher.Max);
        EXPECT_GE(higher.Min, higher.Bet.front()) << "a player allowed to sit can stake a chip";
    }
    // A video costs the player half a minute, the free top-up a tap: the video pays more, and
    // the top-up still lets the player stake the table's smallest chip.
    std::vector<TableSettingData> all = tables.TableSettingDatas;
    all.push_back(tables.QuickPlayTable);
    for (const auto& table : all) {
        EXPECT_GT(table.ContinueCoin, 0);
        EXPECT_GT(table.RewardCoin, table.ContinueCoin) << "table of Min " << table.Min;
        EXPECT_GE(table.ContinueCoin, table.Bet.front()) << "table of Min " << table.Min;
    }
    EXPECT_GE(defaults.PlayerCoin, tables.QuickPlayTable.Bet.front());
    EXPECT_EQ(defaults.NumberDeck, 6);
    EXPECT_GT(defaults.TotalLevel, 0);
    EXPECT_GT(defaults.NumberNeedWin, 0);
    EXPECT_EQ(rewards.Rewards.size(), 7u);
    // Folder and cache are put back together, so that tests run later in this process do not find
    // the authored assets.
    Engine::Resources::SetAssetsDir({});
    Engine::SettingAsset::ClearCache();
}
