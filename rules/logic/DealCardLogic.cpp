#include "rules/logic/DealCardLogic.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "rules/card/HandTotal.h"
#include "rules/logic/BlackJackLogicSetting.h"

namespace {

constexpr int _POINT_LIMIT = 21;
constexpr int _TEN_VALUE = 10;
constexpr int _DEALER_STAND = 17;
constexpr std::size_t _DEALER_CARD_BEFORE_LIMIT = 4;

// A uniform integer in [0, total) for a total beyond the source's int range, out of line: the
// authored weights never come near it.
[[gnu::noinline]] std::int64_t DrawBelowWide(DeckData& deck, std::int64_t total) {
    // Three weights of at most 2^31 - 1 each sum below 2^33: draw 33 bits, 11 at a time, and reject.
    for (;;) {
        std::int64_t value = 0;
        for (int chunk = 0; chunk < 3; ++chunk) value = (value << 11) | deck.Draw(0, 1 << 11);
        if (value < total) return value;
    }
}

// A uniform integer in [0, total) for a total that may exceed the source's int range.
std::int64_t DrawBelow(DeckData& deck, std::int64_t total) {
    if (total <= 0) return 0;
    if (total <= INT32_MAX) return deck.Draw(0, static_cast<int>(total));
    return DrawBelowWide(deck, total);
}

}  // namespace

DealCardLogic::DealCardLogic(DeckData& deck, bool isLevelMode)
    : DealCardLogic(deck, isLevelMode, *BlackJackLogicSetting::LoadAsset()) {}

DealCardLogic::DealCardLogic(DeckData& deck, bool isLevelMode, const BlackJackLogicSetting& setting)
    : _deck(deck), _isLevelMode(isLevelMode) {
    const std::int32_t weights[] = {setting.PercentDealerWin, setting.PercentNormalGame,
                                    setting.PercentPlayerWin};
    for (std::size_t i = 0; i < _probabitities.size(); ++i) {
        if (weights[i] < 0) {
            // A negative weight has no meaning as a share; it would also make the walk skip outcomes.
            Engine::Log::Warning("BlackJackLogicSetting has a negative weight; it counts as 0");
        }
        _probabitities[i] = std::max(weights[i], 0);
    }
}

void DealCardLogic::Roll() {
    if (_isLevelMode) {
        _curResult = Result::NormalGame;
        return;
    }
    std::int64_t total = 0;
    for (const std::int32_t weight : _probabitities) total += weight;
    if (total == 0) {
        // Without weights nothing is steered.
        _curResult = Result::NormalGame;
        return;
    }
    const std::int64_t a = DrawBelow(_deck, total);
    std::int64_t running = 0;
    for (std::size_t i = 0; i < _probabitities.size(); ++i) {
        running += _probabitities[i];
        if (a < running) {
            _curResult = static_cast<Result>(i);
            return;
        }
    }
}

CardData* DealCardLogic::DealFirstRound(const SeatData& seat, Seat seatType) {
    const SlotData* first = seat.GetSlotData(Slot::Slot_1);
    if (first == nullptr || first->IsEmpty() || _curResult == Result::NormalGame) return _deck.Pop();
    const Seat guarded = _curResult == Result::PlayerWin ? Seat::Dealer : Seat::Player_1;
    CardData* card = _deck.Pop();
    if (seatType != guarded) return card;
    const CardData& firstCard = *first->cardDatas.front();
    // Terminates: a shoe of whole decks always holds cards that do not pair into a blackjack.
    while (card != nullptr && IsBlackJack(*card, firstCard)) {
        _deck.AddCard(card);
        card = _deck.PopRandom();
    }
    return card;
}

CardData* DealCardLogic::Deal(Seat curSeat, const SeatData& playerSeat, const SeatData& dealerSeat) {
    if (_curResult == Result::NormalGame) return _deck.Pop();
    const int dealer = TotalOf(dealerSeat, Slot::Slot_1);
    const int player = std::min(
        std::max(TotalOf(playerSeat, Slot::Slot_1), TotalOf(playerSeat, Slot::Slot_2)), _POINT_LIMIT);
    if (_curResult == Result::DealerWin) return DealDealerWin(curSeat, dealer, player);
    const SlotData* dealerHand = dealerSeat.GetSlotData(Slot::Slot_1);
    return DealPlayerWin(curSeat, dealer, player, dealerHand ? dealerHand->cardDatas.size() : 0);
}

CardData* DealCardLogic::DealDealerWin(Seat curSeat, int dealer, int player) {
    if (curSeat == Seat::Player_1) return _deck.Pop();
    int maxScore;
    int minScore;
    if (player - dealer >= _TEN_VALUE) {
        // A small card that leaves the dealer at 16 or below, so that it draws again.
        maxScore = std::min(_DEALER_STAND - 1 - dealer, _TEN_VALUE);
        minScore = std::min(maxScore, 1);
    } else if (player < _DEALER_STAND) {
        // From 7 upward the dealer lands on 17 to 21; lower, it takes a ten and draws again.
        maxScore = std::min(_POINT_LIMIT - dealer, _TEN_VALUE);
        minScore = std::min(maxScore, std::min(_DEALER_STAND - dealer, _TEN_VALUE));
    } else {
        // Above the player's total and at most 21.
        maxScore = _POINT_LIMIT - dealer;
        minScore = std::min(_POINT_LIMIT - dealer, player - dealer + 1);
    }
    return GetCard(maxScore, minScore);
}

CardData* DealCardLogic::DealPlayerWin(Seat curSeat, int dealer, int player, std::size_t dealerCards) {
    if (curSeat == Seat::Player_1) {
        // A card that does not take the reference total over 21.
        const int room = std::min(_POINT_LIMIT - player, _TEN_VALUE);
        return room == 0 ? _deck.Pop() : GetCard(room, 1);
    }
    const int target = player >= _DEALER_STAND && player > dealer ? player - 1 : _DEALER_STAND - 1;
    const bool bust = dealer + _TEN_VALUE >= _POINT_LIMIT + 1 && _deck.Draw(0, 2) == 1;
    const int room = std::min(target - dealer, _TEN_VALUE);
    if (!bust && dealerCards != _DEALER_CARD_BEFORE_LIMIT && room != 0) return GetCard(room, 1);
    return GetCard(_TEN_VALUE, _POINT_LIMIT + 1 - dealer);
}

CardData* DealCardLogic::GetCard(int maxScore, int minScore) {
    const int candidates = _deck.CountInRange(minScore, maxScore);
    if (candidates == 0) {
        // No card of the shoe fits (the bounds may even be empty, e.g. a busting card worth
        // 12 or more): the draw falls back to the top card rather than having no answer.
        return _deck.Pop();
    }
    return _deck.TakeInRange(minScore, maxScore, _deck.Draw(0, candidates));
}

bool DealCardLogic::IsBlackJack(const CardData& card1, const CardData& card2) {
    const bool hasAce = card1.RankCard() == CardData::Rank::A || card2.RankCard() == CardData::Rank::A;
    return hasAce && card1.Value() + card2.Value() == _POINT_LIMIT - _TEN_VALUE;
}

int DealCardLogic::Calculate(const std::vector<CardData*>& cards) {
    int sum = 0;
    bool hasAce = false;
    for (const CardData* card : cards) {
        sum += card->Value();
        hasAce = hasAce || card->RankCard() == CardData::Rank::A;
    }
    return HandTotal::Of(sum, hasAce);
}

int DealCardLogic::TotalOf(const SeatData& seat, Slot slot) {
    const SlotData* hand = seat.GetSlotData(slot);
    return hand ? hand->Total() : 0;
}
