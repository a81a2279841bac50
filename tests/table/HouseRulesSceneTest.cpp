#include <regex>
#include <string>
#include <vector>

#include "profile/RoundHistory.h"
#include "screenkit/TextDialog.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

constexpr const char* _TEXT_DIALOG = "Canvas/Dialogs/TextDialog";

// The house rules as the pause dialog shows them, held against what rounds on the table pay.
class HouseRulesSceneTest : public TableSceneFixture {
public:
    void SetUp() override {
        TableSceneFixture::SetUp();
        Open();
        Tap("Canvas/TopBar/PauseButton");
        Advance(0.5);
        Tap("Canvas/Dialogs/PauseDialog/Panel/RulesButton");
        Advance(0.5);
        rules = Get<TextDialog>(_TEXT_DIALOG)->Paragraphs();
        Tap("Canvas/Dialogs/TextDialog/Panel/CloseButton");
        Advance(0.5);
        Tap("Canvas/Dialogs/PauseDialog/Panel/ContinueButton");
        Advance(0.5);
    }
    // The paragraph that starts with `start`.
    std::string Rule(const std::string& start) const {
        for (const std::string& rule : rules)
            if (rule.starts_with(start)) return rule;
        ADD_FAILURE() << "no rule starts with \"" << start << "\"";
        return {};
    }
    // The first "N to M" after `after` in the rule, as a fraction.
    static double Odds(const std::string& rule, const std::string& after) {
        std::smatch found;
        const std::string rest = rule.substr(std::min(rule.find(after), rule.size()));
        if (!std::regex_search(rest, found, std::regex(R"((\d+) to (\d+))"))) {
            ADD_FAILURE() << "no odds after \"" << after << "\" in: " << rule;
            return 0;
        }
        return std::stod(found[1]) / std::stod(found[2]);
    }
    // Deals on a bet of 100, takes the steps (action buttons by name, "Yes"/"No" for the
    // insurance offer) and stands on what is left.
    void Play(const std::vector<Rank>& shoe, const std::vector<std::string>& steps) {
        // The next round stakes the last bet again by itself.
        if (Table().GetAllCoinBet() == 0) TapChip(100);
        ASSERT_EQ(Table().GetAllCoinBet(), 100);
        Deal(shoe);
        Settle();
        for (const std::string& step : steps) {
            if (step == "Yes" || step == "No")
                Tap(step == "Yes" ? Path::InsuranceYes : Path::InsuranceNo);
            else
                Tap(ActionButton(step.c_str()));
        }
        while (Interactable(ActionButton("StandButton"))) Tap(ActionButton("StandButton"));
        for (int i = 0; i < 900 && !Interactable(Path::DealButton); ++i) Frames();
        EXPECT_TRUE(Interactable(Path::DealButton));
        ASSERT_FALSE(Table().History().Rounds().empty());
    }

    std::vector<std::string> rules;
};

TEST_F(HouseRulesSceneTest, ThePayoutsTheRulesNameAreWhatARoundPays) {
    const std::string blackjack = Rule("Blackjack");
    const std::string insurance = Rule("Insurance");
    const std::string surrender = Rule("Surrender");
    ASSERT_NE(insurance.find("costs half your bet"), std::string::npos) << insurance;
    ASSERT_NE(surrender.find("returns half its bet"), std::string::npos) << surrender;
    struct Case {
        const char* name;
        std::vector<Rank> shoe;  // dealer up, player, dealer down, player, then each card asked for
        std::vector<std::string> steps;
        double net;  // per chip of the main bet, as the rules say
    };
    const Case cases[] = {
        {"a blackjack", {Rank::K, Rank::A, Rank::N_7, Rank::N_10}, {}, Odds(blackjack, "pays")},
        {"a surrender", {Rank::N_10, Rank::N_10, Rank::N_7, Rank::N_6}, {"SurrenderButton"}, 0.5 - 1},
        // 16 loses to the dealer's blackjack; the insurance of half the bet wins its odds.
        {"insurance against a dealer blackjack",
         {Rank::A, Rank::N_10, Rank::K, Rank::N_6},
         {"Yes"},
         -1 + 0.5 * Odds(insurance, "pays")},
        // The dealer's blackjack counts as 21: the player's 21 of three cards ties it.
        {"21 against a dealer blackjack",
         {Rank::A, Rank::N_10, Rank::K, Rank::N_5, Rank::N_6},
         {"No", "HitButton"},
         0},
        // Five cards without a bust win at once, before the dealer's 20 is turned.
        {"five cards",
         {Rank::N_10, Rank::N_2, Rank::K, Rank::N_2, Rank::N_3, Rank::N_3, Rank::N_2},
         {"HitButton", "HitButton", "HitButton"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.shoe, c.steps);
        EXPECT_EQ(Table().History().Rounds().back().Net(), static_cast<std::int64_t>(c.net * 100));
    }
}

TEST_F(HouseRulesSceneTest, TheLimitsAreTheTablesOwn) {
    // The quick-play table of the fixture: Min 10, Max 5000.
    const std::string limits = Rule("This table's");
    EXPECT_NE(limits.find("buy-in (Min) is 10:"), std::string::npos) << limits;
    EXPECT_NE(limits.find("max bet (Max) is 5.000:"), std::string::npos) << limits;
}

}  // namespace
}  // namespace TableTest
