#include <string>
#include <vector>

#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

// The totals and tags of the hands as the player reads them on the table, over whole rounds
// through the real scene.
class HandTotalsSceneTest : public TableSceneFixture {
public:
    void SetUp() override {
        TableSceneFixture::SetUp();
        Open();
        TapChip(100);
    }
    // Plays frames until every list has played, noting each new tag or badge the hand shows.
    std::vector<std::string> WatchTags(SlotView& hand) {
        std::vector<std::string> seen;
        for (int i = 0; i < 1200; ++i) {
            if (hand.IsResultShown() && (seen.empty() || seen.back() != hand.ResultText()))
                seen.push_back(hand.ResultText());
            if (Table().RunningPlaybacks() == 0) break;
            Frames();
        }
        EXPECT_EQ(Table().RunningPlaybacks(), 0);
        return seen;
    }
};

TEST_F(HandTotalsSceneTest, ASoftHandShowsBothTotalsUntilItCanOnlyBeHardAndTagsTwentyOneAndBust) {
    struct Case {
        const char* name;
        std::vector<Rank> shoe;  // dealer up, player, dealer down, player, then each hit
        int hits;
        std::string total;
        std::vector<std::string> tags;  // in the order the player's hand shows them, while playing
    };
    const Case cases[] = {
        {"A+6", {Rank::K, Rank::A, Rank::N_7, Rank::N_6}, 0, "7 / 17", {}},
        {"A+6+10", {Rank::K, Rank::A, Rank::N_7, Rank::N_6, Rank::N_10}, 1, "17", {}},
        {"A+A", {Rank::K, Rank::A, Rank::N_7, Rank::A}, 0, "2 / 12", {}},
        {"A+A+9", {Rank::K, Rank::A, Rank::N_7, Rank::A, Rank::N_9}, 1, "21", {"21"}},
        {"10+A", {Rank::N_9, Rank::N_10, Rank::N_7, Rank::A}, 0, "21", {"21", "BLACKJACK"}},
        {"10+6+Q", {Rank::K, Rank::N_10, Rank::N_7, Rank::N_6, Rank::Q}, 1, "26", {"BUST"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.shoe);
        std::vector<std::string> tags = WatchTags(Player());
        for (int hit = 0; hit < c.hits; ++hit) {
            app->TapNode(std::string(Path::ActionGroup) + "/HitButton");
            for (const std::string& tag : WatchTags(Player())) tags.push_back(tag);
        }
        EXPECT_EQ(Player().ScoreText(), c.total);
        const bool both = c.total.find('/') != std::string::npos;
        EXPECT_EQ(Player().GetNode()->Find("ScorePanel")->size.x, both ? 116 : 64)
            << "the badge as wide as its text needs, and back";
        EXPECT_EQ(tags, c.tags);
        // The next round: stand on what is open, let the round end.
        if (Shows(Path::ActionGroup)) Tap(std::string(Path::ActionGroup) + "/StandButton");
        for (int i = 0; i < 600 && !Interactable(Path::DealButton); ++i) Frames();
        ASSERT_TRUE(Interactable(Path::DealButton));
        EXPECT_FALSE(Player().IsResultShown()) << "the tags go with the cards";
    }
}

TEST_F(HandTotalsSceneTest, TheDealersAceShowsOneOrElevenAndTheDealersOwnTotalsGetTags) {
    Deal({Rank::A, Rank::N_10, Rank::N_10, Rank::N_9});
    WatchTags(Dealer());
    ASSERT_TRUE(Shows(Path::Insurance));
    EXPECT_EQ(Dealer().ScoreText(), "1 / 11") << "the hole card does not count";
    EXPECT_FALSE(Dealer().IsResultShown());
    Tap(Path::InsuranceNo);
    app->TapNode(std::string(Path::ActionGroup) + "/StandButton");
    // The hole card turns: ace and ten make the dealer's 21.
    const std::vector<std::string> tags = WatchTags(Dealer());
    EXPECT_EQ(tags, (std::vector<std::string>{"21"}));
}

}  // namespace
}  // namespace TableTest
