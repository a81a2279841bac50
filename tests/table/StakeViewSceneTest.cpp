#include <string>
#include <vector>

#include "table/BetArea.h"
#include "table/CardView.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

constexpr const char* InsurancePanel = "Canvas/Dialogs/InsuranceDialog/Panel";

// What the table shows of a stake: the chips of every pot, and the insurance offer's terms.
class StakeViewSceneTest : public TableSceneFixture {
public:
    void Press(const char* button) {
        app->TapNode(std::string(Path::ActionGroup) + "/" + button);
        Settle();
    }
    BetArea& MainArea() { return *Find(Path::MainArea)->GetComponent<BetArea>(); }
    // The lowest and highest canvas y a node's rectangle covers.
    static float Bottom(const Engine::Node* node) {
        const Engine::Rect r = node->LocalRect();
        return node->LocalToWorld({r.x, r.y}).y;
    }
    static float Top(const Engine::Node* node) {
        const Engine::Rect r = node->LocalRect();
        return node->LocalToWorld({r.x, r.y + r.height}).y;
    }
    float LowestCard(const SlotView& hand) {
        float lowest = 1e9f;
        for (const CardView* card : hand.Cards()) lowest = std::min(lowest, Bottom(card->GetNode()));
        return lowest;
    }
};

TEST_F(StakeViewSceneTest, AfterASplitBothHandsShowEveryChipStackedByValue) {
    Open();
    TapChip(10);
    TapChip(100);
    EXPECT_EQ(StackBottomUp(MainArea().GetChips(), 3), (std::vector<std::int64_t>{100, 10}))
        << "the largest chip lies at the bottom whatever order it came in";
    Deal({Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_10, Rank::N_9});
    Settle();
    Press("SplitButton");
    Advance(0.6);
    EXPECT_EQ(Coin(), 1000 - 220);
    for (Slot slot : {Slot::Slot_1, Slot::Slot_2}) {
        SCOPED_TRACE(static_cast<int>(slot));
        EXPECT_EQ(StackBottomUp(Player(slot).ChipsInPot(0)), (std::vector<std::int64_t>{100, 10}));
    }
}

TEST_F(StakeViewSceneTest, ALargeStakeStaysBelowTheCards) {
    SaveBalance(20000);
    Open();
    for (int i = 0; i < 10; ++i) TapChip(500);
    Deal({Rank::N_9, Rank::N_10, Rank::N_8, Rank::N_9});
    Settle();
    const std::vector<ChipUI*>& chips = Player().ChipsInPot(0);
    ASSERT_EQ(chips.size(), 10u);
    EXPECT_EQ(StackBottomUp(chips).size(), 10u);
    for (const ChipUI* chip : chips) EXPECT_LT(Top(chip->GetNode()), LowestCard(Player()));
}

TEST_F(StakeViewSceneTest, TheInsuranceOfferNamesItsCostAndPayoutAndLeavesTheCardsInSight) {
    struct Case {
        const char* name;
        Rank hole;
        std::int64_t balanceAfter;
    };
    // The dealer's ace with a ten beneath: the insurance pays what the offer said and the hand
    // is lost; with a six beneath, the insurance is lost and the player's 19 wins. The bet is
    // staked again after the round.
    for (const Case& c : {Case{"dealer blackjack", Rank::K, 1000 - 100 - 50 + 100 - 100},
                          Case{"no blackjack", Rank::N_6, 1000 - 100 - 50 + 200 - 100}}) {
        SCOPED_TRACE(c.name);
        SaveBalance(1000);
        Open();
        TapChip(100);
        Deal({Rank::A, Rank::N_10, c.hole, Rank::N_9, Rank::N_2});
        Settle();
        ASSERT_TRUE(Shows(Path::Insurance));
        EXPECT_EQ(Text("Canvas/Dialogs/InsuranceDialog/Panel/Content"), "Do you want insurance?");
        EXPECT_EQ(Text("Canvas/Dialogs/InsuranceDialog/Panel/Terms"),
                  "Costs 50\nPays 100 if the dealer has blackjack");
        EXPECT_LT(Top(Find(InsurancePanel)), LowestCard(Player())) << "the panel covers the player's cards";
        Tap(Path::InsuranceYes);
        EXPECT_EQ(Coin(), 1000 - 150);
        Press("StandButton");
        Settle();
        EXPECT_EQ(Coin(), c.balanceAfter);
    }
}

}  // namespace
}  // namespace TableTest
