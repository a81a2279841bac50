/*
 * Builds a playable table for the rule tests and turns what the controller reports into text they
 * can compare. The constructor prepares the game data and levels, then creates the controller and
 * records each command list it publishes. Stack reorders the controller's own shoe, so it has to
 * run before the cards in question are drawn. LastLines then reads the newest recorded list and
 * passes its commands one by one to Describe.
 */
#include "TableFixture.h"

#include <utility>

namespace {

const char* SeatName(Seat seat) {
    return seat == Seat::Dealer ? "Dealer" : "Player";
}
// Slots count from zero in the enum and from one in the text, so the slot with value 0 reads as 1.
int SlotNumber(Slot slot) {
    return static_cast<int>(slot) + 1;
}
const char* ResultName(GameResult result) {
    switch (result) {
        case GameResult::Win:
            return "Win";
        case GameResult::Lose:
            return "Lose";
        case GameResult::Tie:
            return "Tie";
        case GameResult::None:
            return "None";
    }
    // Reached only by a value outside the four enumerators, which an enum can still hold after a
    // cast.
    return "?";
}
std::string RankOf(const CardData* card) {
    return CardData::ConvertRank(static_cast<int>(card->RankCard()));
}

}  // namespace

// The data and levels are made ready first because the controller may read them while it is being
// built, as it does with level mode.
TableFixture::TableFixture(BlackJackLogicSetting weights) {
    gameData.Load();
    levelManager.Init();
    controller = std::make_unique<GameController>(weights);
    // Each list is copied, so earlier ones stay available after the next action. The callback
    // keeps this fixture's address, so the fixture must stay where it was built while the
    // controller lives.
    controller->OnPerformCommand.Subscribe([this](const GameCommandList& list) { lists.push_back(list); });
}

namespace {

// Moves, for each wanted card in turn, the first matching card below the stacked ones up to
// the next place at the top.
template <typename Wanted, typename Matches>
void StackWhere(CardList& cards, const std::vector<Wanted>& wanted, Matches matches) {
    // Places before this one are settled and no longer searched, so asking for the same card twice
    // finds two different ones. Swapping keeps the shoe's contents complete. With A 2 3 4 and a
    // wish for 3 then 2, the first swap gives 3 2 A 4, and the 2 is already in place. Each wanted
    // card must still be present from this place on.
    std::size_t position = 0;
    for (const Wanted& want : wanted) {
        std::size_t found = position;
        while (!matches(*cards[found], want)) ++found;
        std::swap(cards[position], cards[found]);
        ++position;
    }
}

}  // namespace

// The suit is whatever the shoe offers first, so a test that depends on the kind of a pair needs
// the overload with faces.
void TableFixture::Stack(const std::vector<CardData::Rank>& ranks) {
    StackWhere(controller->GetDeck().GetCards(), ranks,
               [](const CardData& card, CardData::Rank rank) { return card.RankCard() == rank; });
}

void TableFixture::Stack(const std::vector<std::pair<CardData::Rank, CardData::Suit>>& faces) {
    StackWhere(controller->GetDeck().GetCards(), faces,
               [](const CardData& card, const std::pair<CardData::Rank, CardData::Suit>& face) {
                   return card.RankCard() == face.first && card.SuitCard() == face.second;
               });
}

void TableFixture::Start(std::int64_t bet, const std::vector<CardData::Rank>& ranks) {
    controller->AddBet(bet);
    // Must come before StartGame, which deals the opening cards at once.
    Stack(ranks);
    controller->StartGame();
}

// Needs at least one recorded list, since Last takes the back of the vector.
std::vector<std::string> TableFixture::LastLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < Last().size(); ++i) lines.push_back(Describe(Last(), i));
    return lines;
}

// The command's kind selects the type passed to As, so a case and its command type have to be
// changed together. Tests compare these lines literally, so a change of wording here breaks their
// expectations.
std::string Describe(const GameCommandList& list, std::size_t i) {
    using Command = GameCommandModel::Command;
    switch (list[i].GameCommand()) {
        case Command::Shuffle:
            return "Shuffle";
        case Command::DealCard: {
            const auto& c = *list.As<DealCardCommand>(i);
            // Whether the card is face down is read through its pointer now, at the time of the
            // call, not at the time of the deal.
            return std::string("Deal ") + SeatName(c.PlayerSeat) + " " +
                   std::to_string(SlotNumber(c.PlayerSlot)) + " " + RankOf(c.Card) +
                   (c.Card->IsClose ? " down" : " up");
        }
        case Command::ShowScore: {
            const auto& c = *list.As<ShowScoreCommand>(i);
            return std::string("Score ") + SeatName(c.PlayerSeat) + " " +
                   std::to_string(SlotNumber(c.PlayerSlot)) + " = " + std::to_string(c.Score);
        }
        case Command::ActiveAction: {
            const auto& c = *list.As<ActiveActionCommand>(i);
            std::string flags = "Actions ";
            flags += c.ActiveStand ? 'S' : '-';
            flags += c.ActiveHit ? 'H' : '-';
            flags += c.ActiveSplit ? 'P' : '-';
            flags += c.ActiveDouble ? 'D' : '-';
            flags += c.ActiveSurrender ? 'R' : '-';
            return flags;
        }
        case Command::GameResult: {
            const auto& c = *list.As<GameResultCommand>(i);
            return std::string("Result ") + ResultName(c.Result) + " " +
                   std::to_string(SlotNumber(c.PlayerSlot));
        }
        case Command::NotifyInsurance:
            return "Insurance";
        case Command::HideAllActiveButton:
            return "Hide";
        case Command::DealerFlipCard:
            return "Flip " + RankOf(list.As<DealerFlipCardCommand>(i)->Card);
        case Command::Slit: {
            const auto& c = *list.As<SplitCommand>(i);
            return "Split " + RankOf(c.CardSlot1) + " " + RankOf(c.CardSlot2) + " pot " +
                   std::to_string(c.Pot);
        }
        case Command::SwitchSlot:
            return "SwitchSlot";
        case Command::EndGame: {
            const auto& c = *list.As<EndGameCommand>(i);
            return "End " + std::to_string(c.Coin) + " " + ResultName(c.Result) +
                   (c.HasBlackJack ? " bj" : "");
        }
        case Command::SwitchToDealer:
            return "ToDealer";
        // The amount includes the returned stake: 10 chips on a Mixed pair read "Pair Win 60", and
        // a lost bet reads "Pair Lose 0".
        case Command::CheckSpecialPair: {
            const auto& c = *list.As<CheckSpecialPairCommand>(i);
            return std::string("Pair ") + ResultName(c.Result) + " " + std::to_string(c.Coin);
        }
        case Command::Double:
            return "Double " + std::to_string(SlotNumber(list.As<DoubleCommand>(i)->PlayerSlot));
        case Command::OutOfMoney: {
            const auto& c = *list.As<OutOfMoneyCommand>(i);
            return "OutOfMoney " + std::to_string(c.RewardCoin) + " " + std::to_string(c.ContinueCoin);
        }
        case Command::TieGame:
            return "TieGame";
    }
    return "?";
}
