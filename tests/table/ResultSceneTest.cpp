#include <array>
#include <string>
#include <vector>

#include "profile/GameDataManager.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

inline constexpr const char* WinAmount = "Canvas/Effects/WinEffect/Group/ScorePanel/Coin";
inline constexpr const char* BlackJackAmount = "Canvas/Effects/BlackJackEffect/ScorePanel/Coin";

// The round's banner, as the player saw it.
enum class Banner { None, Win, BlackJack, Push, Lose };

const char* NameOf(Banner banner) {
    switch (banner) {
        case Banner::Win:
            return "win";
        case Banner::BlackJack:
            return "blackjack";
        case Banner::Push:
            return "push";
        case Banner::Lose:
            return "lose";
        case Banner::None:
            break;
    }
    return "none";
}

// What the end of a round put on the screen: every banner that showed, each with the amount
// on it, and the badge each hand got.
struct Shown {
    std::vector<Banner> banners;
    std::string amount;
    std::array<std::string, 2> badges;
};

// The results of whole rounds played through the real scene, and the balance label while
// they play.
class ResultSceneTest : public TableSceneFixture {
public:
    // Runs frames until every list has played, noting banners as they appear and the badges.
    void Watch(Shown& shown) {
        auto note = [&](Banner banner, bool showing, const char* amount) {
            const bool seen = !shown.banners.empty() && shown.banners.back() == banner;
            if (showing && !seen) {
                shown.banners.push_back(banner);
                if (amount) shown.amount = Text(amount);
            }
        };
        for (int i = 0; i < 1200; ++i) {
            note(Banner::Win, Shows(Path::WinEffect), WinAmount);
            note(Banner::BlackJack, Shows(Path::BlackJackEffect), BlackJackAmount);
            note(Banner::Push, Shows(Path::PushEffect), nullptr);
            note(Banner::Lose, Shows(Path::LoseEffect), nullptr);
            for (Slot slot : {Slot::Slot_1, Slot::Slot_2}) {
                SlotView& hand = Player(slot);
                if (hand.IsResultShown()) shown.badges[static_cast<std::size_t>(slot)] = hand.ResultText();
            }
            if (Table().RunningPlaybacks() == 0) break;
            Frames();
        }
        ASSERT_EQ(Table().RunningPlaybacks(), 0);
    }
    void Press(const std::string& path, Shown& shown) {
        app->TapNode(path);
        Watch(shown);
    }
    static std::string Action(const char* button) { return std::string(Path::ActionGroup) + "/" + button; }
};

struct ResultCase {
    const char* name;
    std::vector<Rank> shoe;  // dealer up, player, dealer down, player, then each card asked for
    std::vector<std::string> presses;
    Banner banner;
    std::string amount;  // on the banner; empty where it has none
    std::array<std::string, 2> badges;
    int wins, pushes, losses;  // what the statistics count
};

TEST_F(ResultSceneTest, TheRoundIsJudgedByItsNetAndEachHandGetsItsOwnBadge) {
    const std::string hit = Action("HitButton"), stand = Action("StandButton"), dbl = Action("DoubleButton"),
                      split = Action("SplitButton"), surrender = Action("SurrenderButton");
    const ResultCase cases[] = {
        // 10 and a doubled 8 push on 18: 200 back for 200 staked.
        {"DoubledPush",
         {Rank::K, Rank::N_5, Rank::N_8, Rank::N_5, Rank::N_8},
         {dbl},
         Banner::Push,
         "",
         {"PUSH", ""},
         0,
         1,
         0},
        // Two nines split against 18: 19 wins, 14 loses, 200 back for 200 staked.
        {"SplitThatBreaksEven",
         {Rank::N_10, Rank::N_9, Rank::N_8, Rank::N_9, Rank::K, Rank::N_5},
         {split, stand, stand},
         Banner::Push,
         "",
         {"WIN", "LOSE"},
         0,
         1,
         0},
        // Insured 20 against a dealer blackjack: the insurance pays 100 of the 150 staked.
        {"InsuredHandLosingToADealerBlackjack",
         {Rank::A, Rank::N_10, Rank::K, Rank::Q},
         {Path::InsuranceYes, stand},
         Banner::Lose,
         "",
         {"LOSE", ""},
         0,
         0,
         1},
        {"PlainPush",
         {Rank::K, Rank::N_10, Rank::N_8, Rank::N_8},
         {stand},
         Banner::Push,
         "",
         {"PUSH", ""},
         0,
         1,
         0},
        {"DoubledWin",
         {Rank::N_10, Rank::N_5, Rank::N_7, Rank::N_6, Rank::K},
         {dbl},
         Banner::Win,
         "+200",
         {"WIN", ""},
         1,
         0,
         0},
        {"Blackjack",
         {Rank::N_9, Rank::A, Rank::N_7, Rank::K},
         {},
         Banner::BlackJack,
         "+150",
         {"BLACKJACK", ""},
         1,
         0,
         0},
        {"FiveCards",
         {Rank::N_10, Rank::N_2, Rank::N_7, Rank::N_3, Rank::N_2, Rank::N_4, Rank::N_8},
         {hit, hit, hit},
         Banner::Win,
         "+100",
         {"5 CARDS", ""},
         1,
         0,
         0},
        {"Bust",
         {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6, Rank::K},
         {hit},
         Banner::Lose,
         "",
         {"BUST", ""},
         0,
         0,
         1},
        {"Surrender",
         {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6},
         {surrender},
         Banner::Lose,
         "",
         {"LOSE", ""},
         0,
         0,
         1},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveBalance(1000);
        Open();
        const StatisticData before = GameDataManager::Instance().Statistic();
        TapChip(100);
        Deal(c.shoe);
        Shown shown;
        Watch(shown);
        for (const std::string& press : c.presses) {
            Advance(0.3);  // a dialog's fade-in
            Press(press, shown);
        }
        ASSERT_EQ(shown.banners.size(), 1u) << "one banner for the round, seen: "
                                            << (shown.banners.empty() ? "none" : NameOf(shown.banners[0]));
        EXPECT_STREQ(NameOf(shown.banners[0]), NameOf(c.banner));
        EXPECT_EQ(shown.amount, c.amount) << "the net gain, not the chips returned";
        EXPECT_EQ(shown.badges, c.badges);
        EXPECT_FALSE(Player(Slot::Slot_1).IsResultShown()) << "the badges go with the cards";

        const StatisticData& after = GameDataManager::Instance().Statistic();
        EXPECT_EQ(after.TotalWin - before.TotalWin, c.wins);
        EXPECT_EQ(after.TotalPush - before.TotalPush, c.pushes);
        EXPECT_EQ(after.TotalLose - before.TotalLose, c.losses);
    }
}

struct BalanceCase {
    const char* name;
    std::int64_t sideBet;
    std::vector<std::pair<Rank, Suit>> shoe;
    const char* press;         // the action that brings the credit; none for the deal itself
    const char* paidBy;        // the banner whose appearance shows the credit
    std::string untilPaid;     // the label from the tap until then
    std::string whenPaid;      // and once it plays
    std::int64_t storedAtTap;  // the store, credited when the list arrives
};

TEST_F(ResultSceneTest, TheBalanceShowsEachCreditWhenItsResultPlaysAndEachStakeAtOnce) {
    const BalanceCase cases[] = {
        {"NaturalBlackjack",
         0,
         {{Rank::N_9, Suit::Club}, {Rank::A, Suit::Heart}, {Rank::N_7, Suit::Club}, {Rank::K, Suit::Heart}},
         nullptr,
         Path::BlackJackEffect,
         "900",
         "1.150",
         1150},
        // The double's stake leaves the label at the tap; the win waits for its banner.
        {"DoubledWin",
         0,
         {{Rank::N_10, Suit::Club},
          {Rank::N_5, Suit::Heart},
          {Rank::N_7, Suit::Club},
          {Rank::N_6, Suit::Heart},
          {Rank::K, Suit::Club}},
         "DoubleButton",
         Path::WinEffect,
         "800",
         "1.200",
         1200},
        // A red and a black eight pay the 50 on the side 5 to 1 at the deal.
        {"WonSideBet",
         50,
         {{Rank::N_9, Suit::Club},
          {Rank::N_8, Suit::Heart},
          {Rank::N_7, Suit::Club},
          {Rank::N_8, Suit::Spade}},
         nullptr,
         Path::WinEffect,
         "850",
         "1.150",
         1150},
    };
    for (const BalanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveBalance(1000);
        Open();
        TapChip(100);
        if (c.sideBet != 0) Drag(TrayChip(c.sideBet), Path::SideArea);
        Stack(c.shoe);
        app->TapNode(Path::DealButton);
        if (c.press) {
            Settle();
            app->TapNode(ResultSceneTest::Action(c.press));
        }
        Frames();
        EXPECT_EQ(Coin(), c.storedAtTap) << "the store is credited when the round's list arrives";
        int frames = 0;
        for (; frames < 600 && !Shows(c.paidBy); ++frames) {
            ASSERT_EQ(Text(Path::Balance), c.untilPaid) << "frame " << frames << ": before its result";
            Frames();
        }
        ASSERT_TRUE(Shows(c.paidBy));
        EXPECT_GT(frames, 10) << "the result plays after the cards";
        EXPECT_EQ(Text(Path::Balance), c.whenPaid);
    }
}

}  // namespace
}  // namespace TableTest
