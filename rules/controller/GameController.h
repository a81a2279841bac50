#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "rules/card/DeckData.h"
#include "rules/card/GameDefine.h"
#include "rules/card/HandTotal.h"
#include "rules/card/SeatData.h"
#include "rules/command/GameCommandList.h"
#include "rules/logic/DealCardLogic.h"

class GameDataManager;
struct BlackJackLogicSetting;

// The round controller: the whole model of the table, and the operations that turn each request
// of the table scene into changes of that model plus one list of table commands, handed over
// through `OnPerformCommand`. It checks no phase: the table scene only offers what fits.
//
// The operations that build part of a list append to the list they are given instead of
// returning a new one, so a round allocates nothing once the buffers have grown.
class GameController {
public:
    static constexpr int _ACE_BONUS = HandTotal::_ACE_BONUS;
    static constexpr int _ACE_LIMIT = HandTotal::_ACE_LIMIT;
    static constexpr int _DEALER_LIMIT = 17;
    static constexpr int _BLACKJACK_POINT = 21;
    static constexpr int _POINT_LIMIT = 21;
    static constexpr std::size_t _NUMBER_CARD_LIMIT = 5;
    static constexpr float _INSURANCE_PAID = 0.5f;
    static constexpr float _INSURANCE_PAYOUT = 1.0f;
    static constexpr float _SURRENDER_PAYOUT = 0.5f;
    static constexpr float _BLACKJACK_PAYOUT = 1.5f;

    enum class PlayerAction : std::int32_t {
        Stand = 0,
        Surrender = 1,
        Split = 2,
        Double = 4,
        Hit = 5,
        Accept_Insurrance = 6,
        Decline_Insurrance = 7,
    };

    // The list handed over is only valid during the call; a subscriber that plays it later
    // keeps a copy.
    using PerformCommand = Engine::Event<const GameCommandList&>;
    using StartGameButton = Engine::Event<bool>;
    using ReBetResult = Engine::Event<>;
    using CheckActiveChip = Engine::Event<>;

    PerformCommand OnPerformCommand;
    StartGameButton OnStartGameButton;
    ReBetResult OnReBetFail;
    CheckActiveChip OnCheckActiveChip;

    // The weights come from the "GameSetting/BlackJackLogicSetting" asset.
    GameController();
    // The weights given here instead (the simulator tunes them).
    explicit GameController(const BlackJackLogicSetting& setting);
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // Bets, in chips. Stakes leave the balance when they are placed.
    void AddBet(std::int64_t coin);
    void RemoveBet(std::int64_t coin);
    void AddSpecialPairBet(std::int64_t coin);
    void RemoveSpecialPairBet(std::int64_t coin);
    // The re-stake at a round's end fails, as on too small a balance, when it would take the
    // main bet past the table's limit.
    void RebetAfterEndGame(std::int64_t coin);
    bool AllowAddChip(std::int64_t coin) const;
    // How many more chips the main bet may take under the current table's `Max`. A table
    // without a positive `Max` sets no limit. AddBet itself does not check it: the chip tray
    // offers only what fits.
    std::int64_t BetRoom() const;
    void CheckAllowStartGame();
    // Gives the bets lying on the circles back to the balance, raising nothing: for a table that
    // goes away before the deal.
    void ReturnBets();

    // The round.
    void Reset();
    void StartGame();
    void DealFirstRound(GameCommandList& list);
    void ShowScoreFirstRound(GameCommandList& list);
    void AcceptInsurance();
    void DeclineInsurance();
    // From the deal until the round settles: the dealer and the player's first hand hold cards
    // (settlement collects them).
    bool IsRoundOpen() const;
    // Stands every hand still open, one Stand after another as the button would, until the
    // round has settled; an unanswered insurance offer counts as declined. Nothing when no
    // round is open.
    void StandOpenHands();
    // The chips staked and not yet decided: the bets on the circles before the deal; once the
    // cards are out each hand still in play (its pot, twice for a doubled hand, half for a
    // surrendered one, as settlement pays it) and an accepted insurance. A side bet is decided
    // at the deal and a busted hand as it busts; after settlement nothing is owed.
    std::int64_t UnsettledStake() const;

    // Scoring and decision aids.
    void DealCardCommand(GameCommandList& list, Seat seat, Slot slot, CardData* cardData);
    // Scores the hand from its face-up cards and appends the score; false (nothing appended)
    // when the seat has no such hand or the hand is empty.
    bool CalculateScore(GameCommandList& list, Seat seat, Slot slot);
    int GetScore(Seat seat, Slot slot) const;
    bool HasBlackJack(Seat seat, Slot slot) const;
    void CreateActiveActionCommand(GameCommandList& list, Slot slot);
    bool AllowDouble(Slot slot) const;
    bool AllowSplit() const;

    // Player actions.
    void DoAction(PlayerAction action);
    void Hit(bool hasDouble);
    void Stand();
    void Double();
    void Split();
    void Surrender();
    void ProcessSwicthSlotCommand(GameCommandList& list, GameResult resultSlot);
    bool IsOutOfPointLimit(Seat seat, Slot slot) const;
    bool IsOutOfNumberCardLimit(Seat seat, Slot slot) const;
    bool HasPlayerSlot2() const;

    // Dealer play and settlement.
    void DealerAutoPlay(GameCommandList& list);
    bool IsAllSlotSurrender() const;
    bool IsAllSlotBlackJack() const;
    void CreateGameResultCommand(GameCommandList& list, GameResult result, Slot slot);
    void CreateEndGameCommand(GameCommandList& list);
    void CollectAllCard();
    // Decides the side bet on the player's two opening cards, credits a win at once and
    // appends its CheckSpecialPairCommand.
    void CheckSpecialPair(GameCommandList& list);

    // Has the lists handed over keep only the records of `kinds` (GameCommandList::KeepOnly):
    // for a subscriber that reads no others, such as the simulator. Every kind by default.
    void KeepRecordsOnly(std::uint32_t kinds);

    // Read access to the model for the table scene, the simulator and tests.
    DeckData& GetDeck() { return _deck; }
    const SeatData& GetSeat(Seat seat) const { return _playerSeat[static_cast<std::size_t>(seat)]; }
    const DealCardLogic& GetDealCardLogic() const { return _dealCardLogic; }
    std::int64_t NormalBet() const { return _normalBet; }
    std::int64_t SpecialPairBet() const { return _specialPairBet; }
    Slot CurrentPlayerSlot() const { return _currrentPlayerSlot; }
    bool IsAcceptInsurance() const { return _acceptInsurance; }
    // The insurance offer's terms on the first hand's pot: what accepting costs, and what
    // comes back when the dealer has blackjack (the stake and as much again).
    std::int64_t InsuranceStake() const { return Portion(PlayerSlot(Slot::Slot_1).Pot, _INSURANCE_PAID); }
    std::int64_t InsuranceReturn() const { return Portion(PlayerSlot(Slot::Slot_1).Pot, _INSURANCE_PAYOUT); }

private:
    // Rebuilds and writes the model of a round noted at a focus loss.
    friend class RoundNote;

    GameController(bool isLevelMode, const BlackJackLogicSetting* setting);
    SeatData& SeatOf(Seat seat) { return _playerSeat[static_cast<std::size_t>(seat)]; }
    // The hand of `seat` at `slot`; none for a hand the seat does not have.
    SlotData* HandAt(Seat seat, Slot slot) const {
        const auto seatIndex = static_cast<std::size_t>(seat);
        const auto slotIndex = static_cast<std::size_t>(slot);
        return seatIndex < 2 && slotIndex < 2 ? _hands[seatIndex][slotIndex] : nullptr;
    }
    SlotData& PlayerSlot(Slot slot) { return *_hands[1][static_cast<std::size_t>(slot)]; }
    const SlotData& PlayerSlot(Slot slot) const { return *_hands[1][static_cast<std::size_t>(slot)]; }
    SlotData& DealerSlot() { return *_hands[0][0]; }
    const SlotData& DealerSlot() const { return *_hands[0][0]; }
    std::int64_t Balance() const;
    // Draws a card for a hand, turns it as asked and appends its DealCardCommand.
    void DealTo(GameCommandList& list, Seat seat, Slot slot, CardData* card, bool isClose);
    void FlipDealerCard(GameCommandList& list);
    void SwitchToSecondHand(GameCommandList& list);
    bool DealerHasBlackJack() const;
    std::int64_t ReturnOf(const SlotData& hand) const;
    // `pot` times one of the payout fractions above (whole or half multiples), truncated toward
    // zero, worked out in whole chips: exact for every pot, where single precision would drop
    // chips from pots above 2^24. Saturates instead of wrapping.
    static std::int64_t Portion(std::int64_t pot, float fraction);
    // `stake` with the surrendered hands' and the insurance's parts of a pot added.
    std::int64_t WithPortions(std::int64_t stake) const;
    // A fresh list for the operation about to run, and the hand-over of it. Each operation
    // builds its own list, so a subscriber may call the controller again from inside the
    // event: the lists are taken and given back last in, first out, and kept for their
    // storage, never moved.
    GameCommandList& TakeList();
    void Perform(GameCommandList& list);
    // Tells the store what lies on the table, which its saves count as the player's.
    void ReportChipsOnTable();

    std::array<SeatData, 2> _playerSeat;  // indexed by Seat: the dealer's and the player's
    // The seats' hands by seat and slot, looked up once: every step of a round reaches for them.
    std::array<std::array<SlotData*, 2>, 2> _hands{};
    bool _acceptInsurance = false;
    Slot _currrentPlayerSlot = Slot::Slot_1;
    std::int64_t _specialPairBet = 0;  // chips
    std::int64_t _normalBet = 0;       // chips
    DeckData _deck;
    DealCardLogic _dealCardLogic;
    GameDataManager& _gameData;
    std::vector<std::unique_ptr<GameCommandList>> _lists;
    std::size_t _listsInUse = 0;  // the first ones of `_lists`, each held by an operation running
    std::uint32_t _keptRecords = GameCommandList::_ALL_KINDS;
};
