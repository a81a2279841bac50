// Dealer play, the results of the player's hands and the settlement of the round.
#include <limits>

#include "profile/GameDataManager.h"
#include "rules/controller/GameController.h"
#include "rules/logic/SpecialPair.h"

namespace {

// Chip sums saturate instead of wrapping: a wrapped return would turn a win into a debt.
std::int64_t AddChips(std::int64_t a, std::int64_t b) {
    std::int64_t sum;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    return sum;
}

std::int64_t TimesChips(std::int64_t a, std::int64_t factor) {
    std::int64_t product;
    if (__builtin_mul_overflow(a, factor, &product)) return std::numeric_limits<std::int64_t>::max();
    return product;
}

}  // namespace

void GameController::DealerAutoPlay(GameCommandList& list) {
    list.Add<SwitchToDealerCommand>();
    list.Add<HideAllActievButtonCommand>();
    if (IsAllSlotSurrender() || IsAllSlotBlackJack()) {
        // Nothing the dealer holds can change these hands: the hole card stays down.
        const GameResult result = IsAllSlotSurrender() ? GameResult::Lose : GameResult::Win;
        CreateGameResultCommand(list, result, Slot::Slot_1);
        CreateGameResultCommand(list, result, Slot::Slot_2);
        CreateEndGameCommand(list);
        return;
    }
    FlipDealerCard(list);
    CalculateScore(list, Seat::Dealer, Slot::Slot_1);
    SlotData& dealer = DealerSlot();
    while (dealer.Score < _DEALER_LIMIT) {
        CardData* card = _dealCardLogic.Deal(Seat::Dealer, GetSeat(Seat::Player_1), GetSeat(Seat::Dealer));
        if (card == nullptr) break;
        DealTo(list, Seat::Dealer, Slot::Slot_1, card, false);
        CalculateScore(list, Seat::Dealer, Slot::Slot_1);
        if (dealer.cardDatas.size() == _NUMBER_CARD_LIMIT) break;
    }
    const bool dealerBust = dealer.Score > _POINT_LIMIT;
    const bool dealerFiveCards = dealer.cardDatas.size() == _NUMBER_CARD_LIMIT;
    for (const Slot slot : _ALL_SLOTS) {
        const SlotData& hand = PlayerSlot(slot);
        if (hand.IsEmpty()) continue;
        const bool playerBust = hand.Score > _POINT_LIMIT;
        GameResult result;
        if (hand.IsSurrender) {
            result = GameResult::Lose;
        } else if (hand.HasBlackJack) {
            result = GameResult::Win;
        } else if (dealerBust) {
            result = playerBust ? GameResult::Tie : GameResult::Win;
        } else if (dealerFiveCards || playerBust) {
            result = GameResult::Lose;
        } else if (hand.Score == dealer.Score) {
            result = GameResult::Tie;
        } else {
            result = hand.Score < dealer.Score ? GameResult::Lose : GameResult::Win;
        }
        CreateGameResultCommand(list, result, slot);
    }
    CreateEndGameCommand(list);
}

bool GameController::IsAllSlotSurrender() const {
    return PlayerSlot(Slot::Slot_1).IsSurrender && PlayerSlot(Slot::Slot_2).IsSurrender;
}

bool GameController::IsAllSlotBlackJack() const {
    return PlayerSlot(Slot::Slot_1).HasBlackJack && PlayerSlot(Slot::Slot_2).HasBlackJack;
}

void GameController::CreateGameResultCommand(GameCommandList& list, GameResult result, Slot slot) {
    SlotData& hand = PlayerSlot(slot);
    hand.Result = result;
    auto& command = list.Add<GameResultCommand>();
    command.Result = result;
    command.PlayerSlot = slot;
    command.HasBlackJack = hand.HasBlackJack;
    command.HasBusts = hand.HasBusts;
    command.HasFiveCards = hand.cardDatas.size() == _NUMBER_CARD_LIMIT;
}

std::int64_t GameController::Portion(std::int64_t pot, float fraction) {
    const auto halves = static_cast<std::int64_t>(fraction * 2);
    return AddChips(TimesChips(pot / 2, halves), (pot % 2) * halves / 2);
}

std::int64_t GameController::ReturnOf(const SlotData& hand) const {
    const std::int64_t m = hand.HasDouble ? 2 : 1;
    switch (hand.Result) {
        case GameResult::Win:
            // The stake comes back on top of the winnings.
            if (hand.HasBlackJack)
                return TimesChips(AddChips(hand.Pot, Portion(hand.Pot, _BLACKJACK_PAYOUT)), m);
            return TimesChips(hand.Pot, 2 * m);
        case GameResult::Tie:
            return TimesChips(hand.Pot, m);
        case GameResult::Lose:
            return hand.IsSurrender ? Portion(hand.Pot, _SURRENDER_PAYOUT) : 0;
        case GameResult::None:
            return 0;
    }
    return 0;
}

bool GameController::DealerHasBlackJack() const {
    // Judged on the dealer's two real cards, so insurance pays alike whether or not the round
    // went far enough to turn the hole card.
    const SlotData& dealer = DealerSlot();
    return dealer.cardDatas.size() == 2 &&
           DealCardLogic::IsBlackJack(*dealer.cardDatas[0], *dealer.cardDatas[1]);
}

void GameController::CreateEndGameCommand(GameCommandList& list) {
    list.Add<HideAllActievButtonCommand>();
    std::int64_t total = 0;   // chips returned by the round
    std::int64_t staked = 0;  // chips staked on the main game
    bool hasBlackJack = false;
    for (const Slot slot : _ALL_SLOTS) {
        const SlotData& hand = PlayerSlot(slot);
        if (hand.HasBlackJack) {
            _gameData.LogNumberBlackJack();
            hasBlackJack = true;
        }
        if (hand.HasBusts) _gameData.LogBust();
        total = AddChips(total, ReturnOf(hand));
        staked = AddChips(staked, TimesChips(hand.Pot, hand.HasDouble ? 2 : 1));
    }
    const std::int64_t firstPot = PlayerSlot(Slot::Slot_1).Pot;
    if (_acceptInsurance) {
        staked = AddChips(staked, Portion(firstPot, _INSURANCE_PAID));
        if (DealerHasBlackJack()) total = AddChips(total, Portion(firstPot, _INSURANCE_PAYOUT));
    }
    _gameData.AddCoin(total);

    auto& end = list.Add<EndGameCommand>();
    end.Coin = total;
    end.Staked = staked;
    end.Result = total > _normalBet   ? GameResult::Win
                 : total < _normalBet ? GameResult::Lose
                                      : GameResult::Tie;
    end.HasBlackJack = hasBlackJack;
    // The record counts what the player came away with, not the comparison with the main bet.
    switch (end.NetResult()) {
        case GameResult::Win:
            _gameData.LogWin();
            break;
        case GameResult::Lose:
            _gameData.LogLose();
            break;
        default:
            _gameData.LogPush();
            break;
    }
    _gameData.LogHighestBet(_normalBet);
    _gameData.LogHighestGain(end.Net());
    CollectAllCard();
    _specialPairBet = 0;
    _normalBet = 0;
    if (_gameData.IsOutOfMoney()) {
        auto& out = list.Add<OutOfMoneyCommand>();
        out.RewardCoin = _gameData.GetRewardCoin();
        out.ContinueCoin = _gameData.GetContinueCoin();
    }
    ReportChipsOnTable();
    _gameData.SaveStatisticData();
    _gameData.SavePlayerData();
}

void GameController::CheckSpecialPair(GameCommandList& list) {
    const SlotData& first = PlayerSlot(Slot::Slot_1);
    const SpecialPair::Kind kind = first.cardDatas.size() == 2
                                       ? SpecialPair::Of(*first.cardDatas[0], *first.cardDatas[1])
                                       : SpecialPair::Kind::None;
    auto& pair = list.Add<CheckSpecialPairCommand>();
    if (kind == SpecialPair::Kind::None) {
        // The chips were taken when they were staked and stay with the table.
        pair.Result = GameResult::Lose;
        pair.Coin = 0;
        return;
    }
    // Coin is all that comes back: the stake and the winnings. The bet itself stays recorded
    // until settlement clears it, which never returns it a second time.
    const std::int64_t credit = TimesChips(_specialPairBet, AddChips(SpecialPair::Payout(kind), 1));
    _gameData.AddCoin(credit);
    pair.Result = GameResult::Win;
    pair.Coin = credit;
}

void GameController::CollectAllCard() {
    for (SeatData& seat : _playerSeat) {
        for (auto& hand : seat.ListSlot) {
            // The second hands are empty but after a split.
            if (hand && !hand->IsEmpty()) hand->ReturnCards(_deck);
        }
    }
}
