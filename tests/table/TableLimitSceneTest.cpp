#include <functional>
#include <string>
#include <vector>

#include "profile/LevelManager.h"
#include "screenkit/Utilities.h"
#include "table/BetArea.h"
#include "table/ChipLayer.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

constexpr const char* Notice = "Canvas/TableNotice";
constexpr const char* NoticeText = "Canvas/TableNotice/Text";
constexpr const char* MainAmount = "Canvas/ChipLayer/BetCircles/NormalCircleBet/Amount";
constexpr const char* SideAmount = "Canvas/ChipLayer/BetCircles/SpecialCircleBet/Amount";
constexpr const char* Limit = "Canvas/ChipLayer/BetCircles/NormalCircleBet/Limit";

// The table's Max as the limit on the main bet, on the real tray: a player with far more chips
// than the limit stakes up to it and no further, whichever way the table was reached.
class TableLimitSceneTest : public TableSceneFixture {
public:
    void SetUp() override {
        TableSceneFixture::SetUp();
        // The quick-play table (also level mode's) takes 5.000 at most; the listed one 2.000.
        WriteSetting("TableSetting", R"({"QuickPlayTable": {"Min": 10, "Max": 5000, "Bet": [10, 50, 100, 500],
            "RewardCoin": 500, "ContinueCoin": 1000},
            "TableSettingDatas": [{"Min": 100, "Max": 2000, "Bet": [10, 50, 100, 500],
            "RewardCoin": 500, "ContinueCoin": 1000}]})");
        SaveBalance(20000);
    }
    ChipLayer& Layer() { return *Find("Canvas/ChipLayer")->GetComponent<ChipLayer>(); }
    BetArea& Area(const char* path) { return *Find(path)->GetComponent<BetArea>(); }
    bool Greyed(std::int64_t coin) {
        return Find(TrayChip(coin))->GetComponent<ChipUI>()->CurrentState() == ChipUI::State::Disable;
    }
    void Press(const char* button) {
        app->TapNode(std::string(Path::ActionGroup) + "/" + button);
        Settle();
    }
};

struct Way {
    const char* name;
    std::function<void()> open;  // before the table opens
    std::int64_t max;
    const char* limitText;
};

const std::vector<Way>& Ways() {
    static const std::vector<Way> ways{
        {"quick play", [] {}, 5000, "Max 5.000"},
        {"a table of the list",
         [] {
             GameDataManager::Instance().Load();
             GameDataManager::Instance().PlayTableAtIndex(0);
         },
         2000, "Max 2.000"},
        {"level mode",
         [] {
             GameDataManager::Instance().Load();
             LevelManager::Default().EnterLevel(0);
         },
         5000, "Max 5.000"},
    };
    return ways;
}

TEST_F(TableLimitSceneTest, TheMainBetGoesUpToTheTablesMaxAndAChipPastItIsGreyedAndSaysWhy) {
    for (const Way& way : Ways()) {
        SCOPED_TRACE(way.name);
        SaveBalance(20000);
        way.open();
        Open();
        EXPECT_EQ(LevelManager::Default().IsLevelMode(),
                  way.max == 5000 && std::string(way.name) == "level mode");
        EXPECT_EQ(Text(Limit), way.limitText);
        EXPECT_EQ(Text(MainAmount), "") << "no amount on an empty circle";

        // Exactly at the limit: every tap is taken, and then nothing fits any more.
        for (std::int64_t staked = 0; staked < way.max; staked += 500) {
            EXPECT_FALSE(Greyed(500)) << "at " << staked;
            TapChip(500);
        }
        EXPECT_EQ(Table().Controller().NormalBet(), way.max);
        EXPECT_EQ(Coin(), 20000 - way.max);
        EXPECT_EQ(Text(MainAmount), Utilities::ConvertCoin(way.max));
        for (std::int64_t coin : {10, 50, 100, 500})
            EXPECT_TRUE(Greyed(coin)) << coin << " would go past the limit";
        EXPECT_FALSE(Shows(Notice));

        // One chip past it, by tap and by drag: refused, and the notice says why.
        TapChip(10);
        EXPECT_TRUE(Shows(Notice));
        EXPECT_EQ(Text(NoticeText), "Max bet at this table: " + Utilities::ConvertCoin(way.max));
        Drag(TrayChip(100), Path::MainArea);
        EXPECT_EQ(Table().Controller().NormalBet(), way.max);
        EXPECT_EQ(Coin(), 20000 - way.max);
        EXPECT_EQ(Layer().DraggedChip(), nullptr);
        Advance(2.5);
        EXPECT_FALSE(Shows(Notice)) << "the notice goes by itself";

        // The side bet has no such limit, but its chips cannot reach the main bet past it.
        Drag(TrayChip(100), Path::SideArea);
        EXPECT_EQ(Table().Controller().SpecialPairBet(), 100);
        EXPECT_EQ(Text(SideAmount), "100");
        Drag(Area(Path::SideArea).GetChips().front()->GetNode()->Path(), Path::MainArea);
        EXPECT_EQ(Table().Controller().SpecialPairBet(), 100);
        EXPECT_EQ(Table().Controller().NormalBet(), way.max);
        EXPECT_TRUE(Shows(Notice));

        // Taking a chip back makes room again.
        app->TapNode(Path::MainArea);
        Advance(0.5);
        EXPECT_FALSE(Greyed(500));
        EXPECT_EQ(Text(MainAmount), Utilities::ConvertCoin(way.max - 500));
        LevelManager::Default().ExitLevel();
    }
}

TEST_F(TableLimitSceneTest, TheRestakeAfterARoundRepeatsABetAtTheLimit) {
    Open();
    for (int i = 0; i < 10; ++i) TapChip(500);
    ASSERT_EQ(Table().Controller().NormalBet(), 5000);
    Deal({Rank::N_9, Rank::N_10, Rank::N_8, Rank::N_9});
    Settle();
    Press("StandButton");
    Settle();
    EXPECT_EQ(Table().Controller().NormalBet(), 5000) << "the bet at the limit is repeated";
    EXPECT_EQ(Text(MainAmount), "5.000");
    EXPECT_EQ(Area(Path::MainArea).GetChips().size(), 10u);
}

}  // namespace
}  // namespace TableTest
