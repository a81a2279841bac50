// A round noted in the middle and read back settles exactly as the round itself would when
// every open hand is stood; a note that is not whole is refused and leaves no round behind.
#include <gtest/gtest.h>

#include <sstream>

#include "TableFixture.h"
#include "rules/controller/RoundNote.h"

using Action = GameController::PlayerAction;
using Lines = std::vector<std::string>;

namespace {

constexpr std::int64_t _START = 10000;

struct NoteCase {
    const char* name;
    BlackJackLogicSetting weights;
    std::vector<Rank> shoe;  // dealer up, player, dealer hole, player, then draws
    std::vector<Action> actions;
};

// Every list the settlement handed over, one line per command, and what it paid back.
struct Settled {
    Lines lines;
    std::int64_t returned = 0;
    std::int64_t staked = 0;  // unsettled before
};

Settled StandAll(TableFixture& table) {
    Settled settled;
    settled.staked = table.controller->UnsettledStake();
    const std::int64_t before = table.gameData.Coin();
    table.lists.clear();
    table.controller->StandOpenHands();
    for (const GameCommandList& list : table.lists)
        for (std::size_t i = 0; i < list.size(); ++i) settled.lines.push_back(Describe(list, i));
    settled.returned = table.gameData.Coin() - before;
    return settled;
}

class RoundNoteRounds : public ::testing::TestWithParam<NoteCase> {};

TEST_P(RoundNoteRounds, ANotedRoundSettlesAsTheRoundItselfWouldByStanding) {
    const NoteCase& c = GetParam();
    std::string note;
    Settled played;
    {
        TableFixture table(c.weights);
        table.SetBalance(_START);
        table.controller->AddBet(100);
        table.Stack(c.shoe);
        table.controller->StartGame();
        for (const Action action : c.actions) table.Do(action);
        ASSERT_TRUE(table.controller->IsRoundOpen());
        note = RoundNote::Write(*table.controller);
        played = StandAll(table);
        EXPECT_FALSE(table.controller->IsRoundOpen());
    }
    TableFixture table({0, 0, 1});  // the note's own target outcome must win over this one
    ASSERT_TRUE(RoundNote::Read(note, *table.controller)) << note;
    table.SetBalance(_START);
    const Settled read = StandAll(table);
    EXPECT_EQ(read.staked, played.staked);
    EXPECT_EQ(read.lines, played.lines);
    EXPECT_EQ(read.returned, played.returned);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundNoteRounds,
    ::testing::Values(
        NoteCase{"JustDealt", {0, 1, 0}, {Rank::N_10, Rank::K, Rank::N_7, Rank::N_6, Rank::N_5}, {}},
        NoteCase{"AfterAHit",
                 {0, 1, 0},
                 {Rank::N_6, Rank::N_2, Rank::N_5, Rank::N_3, Rank::N_4, Rank::K, Rank::N_9},
                 {Action::Hit}},
        NoteCase{"SplitTheSecondHandToPlay",
                 {0, 1, 0},
                 {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_10, Rank::N_9},
                 {Action::Split, Action::Stand}},
        NoteCase{"SplitTheFirstHandDoubled",
                 {0, 1, 0},
                 {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_3, Rank::N_9, Rank::N_5},
                 {Action::Split, Action::Double}},
        NoteCase{"SplitTheFirstHandSurrendered",
                 {0, 1, 0},
                 {Rank::K, Rank::N_8, Rank::N_7, Rank::N_8, Rank::N_3, Rank::N_9},
                 {Action::Split, Action::Surrender}},
        NoteCase{"InsuranceTaken",
                 {0, 1, 0},
                 {Rank::A, Rank::N_10, Rank::K, Rank::N_9},
                 {Action::Accept_Insurrance}},
        NoteCase{
            "InsuranceNotAnswered", {0, 1, 0}, {Rank::A, Rank::N_10, Rank::N_6, Rank::N_9, Rank::N_5}, {}},
        // The dealer must draw, and in a steered round draws by value: the note keeps the target.
        NoteCase{"SteeredToTheDealer", {1, 0, 0}, {Rank::N_2, Rank::K, Rank::N_3, Rank::N_8}, {}}),
    [](const ::testing::TestParamInfo<NoteCase>& param) { return std::string(param.param.name); });

// A good note of a round just dealt, for the damaged variants below.
std::string GoodNote() {
    TableFixture table;
    table.SetBalance(_START);
    table.controller->AddBet(100);
    table.Stack({Rank::N_10, Rank::K, Rank::N_7, Rank::N_6});
    table.controller->StartGame();
    return RoundNote::Write(*table.controller);
}

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

std::string Join(const std::vector<std::string>& tokens) {
    std::string text;
    for (const std::string& token : tokens) text += (text.empty() ? "" : " ") + token;
    return text;
}

TEST(RoundNote, ANoteThatIsNotWholeIsRefusedAndLeavesNoRound) {
    const std::vector<std::string> good = Tokens(GoodNote());
    // The layout: tag, target, bet, side bet, insurance, hand in play, decks; then the dealer's
    // and both player hands (flags, score, pot, result, count, cards); then the shoe.
    const std::size_t decks = 6, dealerCount = 11, firstDealerCard = 12, lastToken = good.size() - 1;
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> damage;
    };
    const Case cases[] = {
        {"empty", [](auto& t) { t.clear(); }},
        {"another tag", [](auto& t) { t[0] = "rounds"; }},
        {"cut short", [](auto& t) { t.pop_back(); }},
        {"a word too many", [](auto& t) { t.push_back("7"); }},
        {"no decks", [&](auto& t) { t[decks] = "0"; }},
        {"more decks than a shoe holds", [&](auto& t) { t[decks] = "65"; }},
        {"a target outcome that is none", [](auto& t) { t[1] = "3"; }},
        {"a card that is none", [&](auto& t) { t[lastToken] = "104"; }},
        {"a card twice, another missing", [&](auto& t) { t[lastToken] = t[firstDealerCard]; }},
        {"not a number", [&](auto& t) { t[lastToken] = "x"; }},
        {"a dealer without cards",
         [&](auto& t) {
             t.erase(t.begin() + firstDealerCard, t.begin() + firstDealerCard + 2), t[dealerCount] = "0";
         }},
    };
    ASSERT_EQ(good[dealerCount], "2") << "the dealer's count where this test expects it";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> tokens = good;
        c.damage(tokens);
        TableFixture table;
        EXPECT_FALSE(RoundNote::Read(Join(tokens), *table.controller));
        EXPECT_FALSE(table.controller->IsRoundOpen());
        EXPECT_EQ(table.controller->UnsettledStake(), 0);
        // The controller still deals a whole round from a whole shoe.
        EXPECT_EQ(table.controller->GetDeck().Size(), table.controller->GetDeck().CardCount());
        table.controller->AddBet(100);
        table.controller->StartGame();
        EXPECT_TRUE(table.controller->IsRoundOpen());
    }
    TableFixture table;
    EXPECT_TRUE(RoundNote::Read(Join(good), *table.controller)) << "the undamaged note reads";
}

// At a start the note's stake lies in the saved balance; a round holding more was never written
// beside it (an edited note), and is not settled.
TEST(RoundNote, ARoundHoldingMoreThanTheBalanceIsNotSettled) {
    const std::string note = GoodNote();
    for (const std::int64_t balance : {99, 100}) {
        SCOPED_TRACE(balance);
        TableFixture table;
        table.SetBalance(balance);
        const auto outcome = RoundNote::Settle(note);
        EXPECT_EQ(outcome.has_value(), balance >= 100);
        // 16 stood against 17 loses the 100 taken.
        EXPECT_EQ(table.gameData.Coin(), balance >= 100 ? balance - 100 : balance);
    }
}

}  // namespace
