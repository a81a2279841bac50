/*
 * Plays whole rounds from a stacked shoe and compares the vibration pulses each one adds to the
 * recorder with an expected list of lengths. The table is opened and 100 staked once per test; the
 * rounds then follow one another on that same table, so each must run to its end before the next
 * is dealt.
 */
#include <string>
#include <vector>

#include "profile/SwitchSetting.h"
#include "table/TableHaptics.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

// The table's vibrations, as the headless backend's recorder feels them.
class TableHapticsSceneTest : public TableSceneFixture {
public:
    void SetUp() override {
        TableSceneFixture::SetUp();
        Open();
        TapChip(100);
    }
    // The lengths of the pulses a round played to its end gave, in order.
    std::vector<int> Pulses(const std::vector<Rank>& shoe, const std::vector<const char*>& actions) {
        // The recorder still holds the pulses of earlier rounds, so this count marks where the new
        // ones begin.
        const std::size_t before = app->Vibrations().Pulses().size();
        Deal(shoe);
        Settle();
        for (const char* action : actions) Tap(std::string(Path::ActionGroup) + "/" + action);
        // Settling ends with the command lists; the round is over only once the deal button can be
        // pressed again.
        for (int i = 0; i < 900 && !Interactable(Path::DealButton); ++i) Frames();
        EXPECT_TRUE(Interactable(Path::DealButton));
        std::vector<int> lengths;
        const auto& pulses = app->Vibrations().Pulses();
        for (std::size_t i = before; i < pulses.size(); ++i) lengths.push_back(pulses[i].milliseconds);
        return lengths;
    }
};

TEST_F(TableHapticsSceneTest, AWinABlackjackAndABustEachVibrateOnceAndNothingElseDoes) {
    struct Case {
        const char* name;
        std::vector<Rank> shoe;  // dealer up, player, dealer down, player, then each card asked for
        std::vector<const char*> actions;
        std::vector<int> pulses;
    };
    // In the dealer's bust the player stands on 10 + 3 = 13, and the king takes the dealer from 10
    // + 6 = 16 to 26.
    const Case cases[] = {
        {"a blackjack", {Rank::K, Rank::A, Rank::N_7, Rank::N_10}, {}, {TableHaptics::_MS_BLACKJACK}},
        {"a win", {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_9}, {"StandButton"}, {TableHaptics::_MS_WIN}},
        {"a bust",
         {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6, Rank::K},
         {"HitButton"},
         {TableHaptics::_MS_BUST}},
        {"a loss", {Rank::N_10, Rank::N_10, Rank::N_9, Rank::N_8}, {"StandButton"}, {}},
        {"a push", {Rank::N_10, Rank::N_10, Rank::N_8, Rank::N_8}, {"StandButton"}, {}},
        {"the dealer's bust",
         {Rank::N_10, Rank::N_10, Rank::N_6, Rank::N_3, Rank::K},
         {"StandButton"},
         {TableHaptics::_MS_WIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pulses(c.shoe, c.actions), c.pulses);
    }
}

TEST_F(TableHapticsSceneTest, TheSwitchOffStopsThem) {
    // Saved after SetUp has opened the table, so the switch must act on a table already in play.
    SwitchSetting::Save(SwitchSetting::_HAPTICS, false);
    EXPECT_EQ(Pulses({Rank::K, Rank::A, Rank::N_7, Rank::N_10}, {}), std::vector<int>{});
    EXPECT_EQ(Pulses({Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6, Rank::K}, {"HitButton"}),
              std::vector<int>{});
}

}  // namespace
}  // namespace TableTest
