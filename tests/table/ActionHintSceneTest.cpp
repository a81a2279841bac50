/*
 * Plays stacked hands on the real table scene and checks which action button the hint marks. A
 * round stacks and deals the shoe, lets the table settle, reads the hint component and its glow
 * node, then stands until the deal button is back. The hint switch has to be saved before the deal
 * it should affect. The chip is tapped once in SetUp, and the rounds of a test follow one another
 * on that same table.
 */
#include <optional>
#include <string>
#include <vector>

#include "profile/SwitchSetting.h"
#include "table/ActionHint.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

using Action = GameController::PlayerAction;

// The glow lies inside the action group, so Shows reports it hidden whenever the group is hidden.
constexpr const char* _GLOW = "Canvas/Bottom/ActionGroup/HintGlow";

// The hint on the real table: which action button glows for a hand against the dealer's card.
class ActionHintSceneTest : public TableSceneFixture {
public:
    void SetUp() override {
        TableSceneFixture::SetUp();
        Open();
        TapChip(100);
    }
    // Get returns null without the node or its component, so call this only with the table open.
    ActionHint& Hint() { return *Get<ActionHint>(_GLOW); }
    // Stands on what is open and lets the round end, ready for the next deal.
    void FinishRound() {
        // After a split there is a further hand to stand on, so the taps repeat until the stand
        // button is gone or takes no more.
        while (Shows(Path::ActionGroup) && Interactable(std::string(Path::ActionGroup) + "/StandButton"))
            Tap(std::string(Path::ActionGroup) + "/StandButton");
        // At most 900 frames, 15 game seconds at 60 a second: a round that never ends fails the
        // check below instead of hanging the test.
        for (int i = 0; i < 900 && !Interactable(Path::DealButton); ++i) Frames();
        ASSERT_TRUE(Interactable(Path::DealButton));
    }
};

TEST_F(ActionHintSceneTest, TheBasicStrategyPlayGlowsOnItsButton) {
    SwitchSetting::Save(SwitchSetting::_HINT, true);
    struct Case {
        const char* name;
        // {10, 10, 7, 6} gives the dealer a 10 up and a 7 down, and the player 10 + 6 = 16.
        std::vector<Rank> shoe;  // dealer up, player, dealer down, player
        Action expected;         // as the basic-strategy table has it
        const char* button;
    };
    const Case cases[] = {
        {"hard 16 against a ten: surrender",
         {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6},
         Action::Surrender,
         "SurrenderButton"},
        {"hard 11 against a 6: double",
         {Rank::N_6, Rank::N_6, Rank::N_7, Rank::N_5},
         Action::Double,
         "DoubleButton"},
        {"hard 11 against a ten: hit, a dealer blackjack would take both stakes",
         {Rank::K, Rank::N_6, Rank::N_7, Rank::N_5},
         Action::Hit,
         "HitButton"},
        {"eights against a ten: split",
         {Rank::Q, Rank::N_8, Rank::N_7, Rank::N_8},
         Action::Split,
         "SplitButton"},
        {"nines against a 7: stand",
         {Rank::N_7, Rank::N_9, Rank::N_7, Rank::N_9},
         Action::Stand,
         "StandButton"},
        {"hard 12 against a 4: stand",
         {Rank::N_4, Rank::N_10, Rank::N_7, Rank::N_2},
         Action::Stand,
         "StandButton"},
        {"soft 18 against a 5: double",
         {Rank::N_5, Rank::A, Rank::N_7, Rank::N_7},
         Action::Double,
         "DoubleButton"},
        {"soft 18 against a 9: hit", {Rank::N_9, Rank::A, Rank::N_7, Rank::N_7}, Action::Hit, "HitButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one table, so each must reach FinishRound before the next can deal.
        Deal(c.shoe);
        Settle();
        ASSERT_TRUE(Shows(Path::ActionGroup));
        // Compared as an optional, so a missing hint fails as std::nullopt instead of being
        // dereferenced.
        EXPECT_EQ(Hint().Shown(), std::optional<Action>(c.expected));
        ASSERT_TRUE(Shows(_GLOW));
        const Engine::Node* button = Find(std::string(Path::ActionGroup) + "/" + c.button);
        EXPECT_EQ(Find(_GLOW)->Position().x, button->Position().x);
        EXPECT_EQ(Find(_GLOW)->Position().y, button->Position().y);
        FinishRound();
    }
}

TEST_F(ActionHintSceneTest, TheHintFollowsTheHandInPlayAfterAHitAndASplitAndNothingGlowsWhileItIsOff) {
    SwitchSetting::Save(SwitchSetting::_HINT, true);
    // 5 and 4 against a 7: hit to 9; a 3 makes hard 12 against a 7: hit again.
    Deal({Rank::N_7, Rank::N_5, Rank::N_10, Rank::N_4, Rank::N_3});
    Settle();
    EXPECT_EQ(Hint().Shown(), std::optional<Action>(Action::Hit));
    // No Settle before the next check: it has to see the table while the hit is still playing.
    app->TapNode(std::string(Path::ActionGroup) + "/HitButton");
    EXPECT_FALSE(Shows(_GLOW)) << "no advice while the answer plays";
    Settle();
    ASSERT_TRUE(Shows(Path::ActionGroup));
    EXPECT_EQ(Hint().Shown(), std::optional<Action>(Action::Hit)) << "hard 12 against a 7";
    FinishRound();

    // Eights against a 6 split; the first hand draws a 3 (11: double), the second a 10 (18:
    // stand), each advised while it is the hand in play.
    Deal({Rank::N_6, Rank::N_8, Rank::N_10, Rank::N_8, Rank::N_3, Rank::N_10});
    Settle();
    EXPECT_EQ(Hint().Shown(), std::optional<Action>(Action::Split));
    Tap(std::string(Path::ActionGroup) + "/SplitButton");
    EXPECT_EQ(Hint().Shown(), std::optional<Action>(Action::Double)) << "the first hand's 11";
    // Standing on 8 + 3 passes play to the second hand, 8 + 10, so the action group must still
    // show.
    Tap(std::string(Path::ActionGroup) + "/StandButton");
    ASSERT_TRUE(Shows(Path::ActionGroup));
    EXPECT_EQ(Hint().Shown(), std::optional<Action>(Action::Stand)) << "the second hand's 18";
    FinishRound();

    SwitchSetting::Save(SwitchSetting::_HINT, false);
    // The same 16 against a ten gets Surrender in the test above, so a missing hint here comes
    // from the switch and not from the hand.
    Deal({Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6});
    Settle();
    ASSERT_TRUE(Shows(Path::ActionGroup));
    EXPECT_FALSE(Shows(_GLOW));
    EXPECT_EQ(Hint().Shown(), std::nullopt);
}

}  // namespace
}  // namespace TableTest
