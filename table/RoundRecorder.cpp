/*
 * Builds one history entry per round and hands it to RoundHistory when the round ends. Begin opens
 * an empty entry, the card, split and action calls fill it, and End stamps it with time and money
 * and moves it out. The _open flag guards that order: outside Begin and End the filling calls do
 * nothing.
 */
#include "table/RoundRecorder.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/storage/DataFolder.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "profile/TableSetting.h"
#include "rules/card/CardData.h"
#include "rules/command/GameCommands.h"
#include "screenkit/Utilities.h"

using PlayerAction = GameController::PlayerAction;

namespace {

// "A♥" would need glyphs the table's font may lack: "Ah", "10s".
std::string CardText(const CardData& card) {
    static const char suits[] = {'h', 'd', 'c', 's'};
    // The suit is used as an index, so a value past the four letters gives '?' instead of reading
    // beyond the array.
    const auto suit = static_cast<std::size_t>(card.SuitCard());
    return CardData::ConvertRank(static_cast<int>(card.RankCard())) + (suit < 4 ? suits[suit] : '?');
}

void Append(std::string& hand, const std::string& card) {
    // The space goes before every card but the first: "Ah" and then "10s" gives "Ah 10s".
    hand += (hand.empty() ? "" : " ") + card;
}

const char* ActionName(PlayerAction action) {
    switch (action) {
        case PlayerAction::Stand:
            return "Stand";
        case PlayerAction::Surrender:
            return "Surrender";
        case PlayerAction::Split:
            return "Split";
        case PlayerAction::Double:
            return "Double";
        case PlayerAction::Hit:
            return "Hit";
        case PlayerAction::Accept_Insurrance:
            return "Insurance";
        case PlayerAction::Decline_Insurrance:
            return "No insurance";
    }
    return "?";
}

}  // namespace

RoundRecorder::RoundRecorder() : _history(std::make_unique<RoundHistory>(Engine::DataFolder::Current())) {
    // Earlier rounds are loaded up front, so new ones are added to them.
    _history->Load();
}

void RoundRecorder::Begin(std::string table) {
    _round = HistoryRound{};
    _round.Table = std::move(table);
    _round.Hands = {""};
    _open = true;
}

void RoundRecorder::AddCard(Seat seat, Slot slot, const CardData& card) {
    if (!_open) return;
    if (seat == Seat::Dealer) {
        Append(_round.Dealer, CardText(card));
        return;
    }
    const auto hand = static_cast<std::size_t>(slot == Slot::Slot_2 ? 1 : 0);
    // Begin makes one hand, so a card for the second slot grows the list from one to two.
    if (_round.Hands.size() <= hand) _round.Hands.resize(hand + 1);
    Append(_round.Hands[hand], CardText(card));
}

void RoundRecorder::Split(const CardData& cardSlot1, const CardData& cardSlot2) {
    if (!_open) return;
    // Replaces the hands, since both cards were already recorded in the first one.
    _round.Hands = {CardText(cardSlot1), CardText(cardSlot2)};
}

void RoundRecorder::AddAction(PlayerAction action) {
    if (_open) _round.Actions.emplace_back(ActionName(action));
}

void RoundRecorder::End(const EndGameCommand& command) {
    if (!_open) return;
    // Closed before the entry is moved away, so a second End adds nothing, and the moved-from
    // entry is not used until Begin resets it.
    _open = false;
    _round.Time =
        std::chrono::duration_cast<std::chrono::seconds>(Engine::Clock::UtcNow().time_since_epoch()).count();
    _round.Staked = command.Staked;
    _round.Returned = command.Coin;
    _history->Add(std::move(_round));
}

std::string RoundRecorder::CurrentTableName() {
    const LevelManager& level = LevelManager::Default();
    // Level mode is tested first and wins over the table's own name. Levels count from 0, so level
    // 0 reads "Level 1".
    if (level.IsLevelMode()) return "Level " + std::to_string(level.CurrentLevel() + 1);
    const GameDataManager& data = GameDataManager::Instance();
    if (data.CurrentTable() == data.GetTableSetting().QuickPlayTable) return "Quick play";
    return "Table " + Utilities::ConvertCoin(data.CurrentTable().Min);
}
