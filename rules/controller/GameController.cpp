/*
 * Runs the table's model: it moves chips between the balance and the bets, deals and scores the
 * opening cards, offers insurance and works out which actions the player gets. An operation of the
 * round takes a list with TakeList, changes the model while appending records, and hands the list
 * over with Perform, which reports the chips on the table first. CalculateScore stores Score and
 * HasAce in the hand, and HasBlackJack and the insurance offer read those stored values, so
 * scoring has to follow dealing. Bet changes build no list; they adjust stake and balance, then
 * report.
 */
#include "rules/controller/GameController.h"

#include <algorithm>
#include <limits>

#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "rules/logic/BlackJackLogicSetting.h"

namespace {

// The model's opening deal is built from these fixed positions of the seat array.
bool IsDealer(Seat seat) {
    return seat == Seat::Dealer;
}

}  // namespace

GameController::GameController() : GameController(LevelManager::Default().IsLevelMode(), nullptr) {}

GameController::GameController(const BlackJackLogicSetting& setting)
    : GameController(LevelManager::Default().IsLevelMode(), &setting) {}

GameController::GameController(bool isLevelMode, const BlackJackLogicSetting* setting)
    : _dealCardLogic(setting ? DealCardLogic(_deck, isLevelMode, *setting)
                             : DealCardLogic(_deck, isLevelMode)),
      _gameData(GameDataManager::Instance()) {
    _deck.CreateDeck();
    // The hands must exist before the loop below takes their addresses. The dealer gets no second
    // hand, so that entry of _hands stays null, and HandAt returns null for it.
    SeatOf(Seat::Dealer).AddSlot(Slot::Slot_1);
    SeatOf(Seat::Player_1).AddSlot(Slot::Slot_1);
    SeatOf(Seat::Player_1).AddSlot(Slot::Slot_2);
    for (const Seat seat : _ALL_SEATS) {
        for (const Slot slot : _ALL_SLOTS)
            _hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)] =
                SeatOf(seat).GetSlotData(slot);
    }
}

std::int64_t GameController::Balance() const {
    return _gameData.Coin();
}

// --- Bets -------------------------------------------------------------------------------------

void GameController::AddBet(std::int64_t coin) {
    // Checks neither the balance nor the table limit; callers ask AllowAddChip and BetRoom first.
    _normalBet += coin;
    _gameData.AddCoin(-coin);
    ReportChipsOnTable();
    OnStartGameButton.Raise(_normalBet != 0);
    OnCheckActiveChip.Raise();
}

void GameController::RemoveBet(std::int64_t coin) {
    // Taking off more than lies there is ignored whole, not cut down: with 50 staked, removing 100
    // changes nothing and raises nothing.
    if (_normalBet == 0 || _normalBet - coin < 0) return;
    _normalBet -= coin;
    _gameData.AddCoin(coin);
    ReportChipsOnTable();
    OnStartGameButton.Raise(_normalBet != 0);
    OnCheckActiveChip.Raise();
}

void GameController::AddSpecialPairBet(std::int64_t coin) {
    _specialPairBet += coin;
    _gameData.AddCoin(-coin);
    ReportChipsOnTable();
    OnCheckActiveChip.Raise();
}

void GameController::RemoveSpecialPairBet(std::int64_t coin) {
    if (_specialPairBet == 0 || _specialPairBet - coin < 0) return;
    _specialPairBet -= coin;
    _gameData.AddCoin(coin);
    ReportChipsOnTable();
    OnCheckActiveChip.Raise();
}

void GameController::RebetAfterEndGame(std::int64_t coin) {
    // With a Max of 500 and 450 already staked the room is 50, so a re-stake of 100 fails and no
    // chips move.
    if (Balance() < coin || BetRoom() < coin) {
        OnReBetFail.Raise();
        return;
    }
    AddBet(coin);
}

bool GameController::AllowAddChip(std::int64_t coin) const {
    return Balance() >= coin;
}

std::int64_t GameController::BetRoom() const {
    const std::int64_t limit = _gameData.CurrentTable().Max;
    if (limit <= 0) return std::numeric_limits<std::int64_t>::max();
    // A bet already above the limit gives a room of 0, not a negative one.
    return std::max<std::int64_t>(limit - _normalBet, 0);
}

void GameController::CheckAllowStartGame() {
    OnStartGameButton.Raise(_normalBet != 0);
}

void GameController::ReturnBets() {
    _gameData.AddCoin(_normalBet + _specialPairBet);
    // Both bets are zeroed before the report, or the same chips would count in the balance and on
    // the table.
    _normalBet = 0;
    _specialPairBet = 0;
    ReportChipsOnTable();
}

void GameController::ReportChipsOnTable() {
    _gameData.SetChipsOnTable(UnsettledStake());
}

std::int64_t GameController::UnsettledStake() const {
    // Once the round is open the pots stand for the main bet, and the side bet no longer counts.
    if (!IsRoundOpen()) return _normalBet + _specialPairBet;
    std::int64_t stake = 0;
    // Set when a surrendered hand or an insurance adds a fraction of a pot. With a pot of 100, a
    // doubled hand counts 200, a surrendered one 50, and insurance adds 50.
    bool portions = _acceptInsurance;
    for (const Slot slot : _ALL_SLOTS) {
        const SlotData& hand = PlayerSlot(slot);
        if (hand.IsEmpty() || hand.HasBusts) continue;
        if (hand.IsSurrender)
            portions = true;
        else
            stake += hand.HasDouble ? 2 * hand.Pot : hand.Pot;
    }
    // Reported after every operation of a round: the rare parts of a pot are worked out apart,
    // so that the common path calls nothing.
    return portions ? WithPortions(stake) : stake;
}

std::int64_t GameController::WithPortions(std::int64_t stake) const {
    for (const Slot slot : _ALL_SLOTS) {
        const SlotData& hand = PlayerSlot(slot);
        if (!hand.IsEmpty() && !hand.HasBusts && hand.IsSurrender)
            stake += Portion(hand.Pot, _SURRENDER_PAYOUT);
    }
    // The insurance stake was half the first hand's pot, which a double leaves as it was.
    if (_acceptInsurance) stake += Portion(PlayerSlot(Slot::Slot_1).Pot, _INSURANCE_PAID);
    return stake;
}

// --- The round ------------------------------------------------------------------------------

void GameController::Reset() {
    // Clears the hands' flags, scores and pots, but leaves the cards and the placed bets, which
    // StartGame still needs.
    for (SeatData& seat : _playerSeat) {
        for (auto& hand : seat.ListSlot) {
            if (hand) hand->Reset();
        }
    }
    _currrentPlayerSlot = Slot::Slot_1;
    _acceptInsurance = false;
}

void GameController::StartGame() {
    _dealCardLogic.Roll();
    Reset();
    _deck.Shuffle();
    GameCommandList& list = TakeList();
    list.Add<ShuffleCommand>();
    DealFirstRound(list);
    ShowScoreFirstRound(list);
    // Decided before the insurance and button checks, so that a side bet win already counts in the
    // balance they compare with.
    if (_specialPairBet != 0) CheckSpecialPair(list);
    SlotData& first = PlayerSlot(Slot::Slot_1);
    // Set after Reset, which zeroes it, and before the insurance offer and the buttons, which read
    // it.
    first.Pot = _normalBet;
    if (HasBlackJack(Seat::Player_1, Slot::Slot_1)) {
        first.HasBlackJack = true;
        CreateGameResultCommand(list, GameResult::Win, Slot::Slot_1);
        CreateEndGameCommand(list);
    } else if (DealerSlot().HasAce && Balance() >= first.Pot / 2) {
        // HasAce covers face-up cards alone, so the offer depends on the dealer's open card. The
        // player's buttons wait for AcceptInsurance or DeclineInsurance.
        list.Add<NotifyInsuranceCommand>();
        list.Add<HideAllActievButtonCommand>();
    } else {
        CreateActiveActionCommand(list, Slot::Slot_1);
    }
    // Comes last because a subscriber may start another operation from inside the event.
    Perform(list);
}

void GameController::DealFirstRound(GameCommandList& list) {
    // Cards go dealer, player, dealer, player; the dealer's second one lies face down.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Seat seat : _ALL_SEATS) {
            CardData* card = _dealCardLogic.DealFirstRound(SeatOf(seat), seat);
            DealTo(list, seat, Slot::Slot_1, card, IsDealer(seat) && pass == 1);
        }
    }
}

void GameController::ShowScoreFirstRound(GameCommandList& list) {
    // The first deal fills only the first hand of each seat: a second hand comes from a split.
    for (const Seat seat : _ALL_SEATS) CalculateScore(list, seat, Slot::Slot_1);
}

void GameController::AcceptInsurance() {
    // Paid before the buttons are worked out: with a pot of 100 and a balance of 120, the stake of
    // 50 leaves 70, so neither double nor split is offered.
    _gameData.AddCoin(-InsuranceStake());
    _acceptInsurance = true;
    GameCommandList& list = TakeList();
    CreateActiveActionCommand(list, Slot::Slot_1);
    Perform(list);
}

void GameController::DeclineInsurance() {
    GameCommandList& list = TakeList();
    CreateActiveActionCommand(list, Slot::Slot_1);
    Perform(list);
}

bool GameController::IsRoundOpen() const {
    return !PlayerSlot(Slot::Slot_1).IsEmpty() && !DealerSlot().IsEmpty();
}

void GameController::StandOpenHands() {
    // Each Stand either moves on to the second hand or lets the dealer play and settles.
    while (IsRoundOpen()) DoAction(PlayerAction::Stand);
}

// --- Scoring and decision aids ----------------------------------------------------------------

void GameController::DealCardCommand(GameCommandList& list, Seat seat, Slot slot, CardData* cardData) {
    HandAt(seat, slot)->AddCard(cardData);
    // The leading :: names the record class, which this method's own name hides here.
    auto& command = list.Add<::DealCardCommand>();
    command.Card = cardData;
    command.PlayerSeat = seat;
    command.PlayerSlot = slot;
}

void GameController::DealTo(GameCommandList& list, Seat seat, Slot slot, CardData* card, bool isClose) {
    if (card == nullptr) return;  // an empty shoe was already logged; a round never empties one
    // Must be set before the card joins the hand, since AddCard files it under the open or closed
    // totals by this flag.
    card->IsClose = isClose;
    DealCardCommand(list, seat, slot, card);
}

bool GameController::CalculateScore(GameCommandList& list, Seat seat, Slot slot) {
    SlotData* hand = HandAt(seat, slot);
    if (hand == nullptr || hand->IsEmpty()) return false;
    // A snapshot, to be taken again after each change of cards. An ace and a 6 sum to 7 and score
    // 17, soft; a 9 more makes 16, no longer soft, though HasAce stays true.
    hand->Score = hand->FaceUpTotal();
    hand->HasAce = hand->FaceUpHasAce();
    auto& command = list.Add<ShowScoreCommand>();
    command.PlayerSeat = seat;
    command.PlayerSlot = slot;
    command.Score = hand->Score;
    command.Soft = hand->FaceUpIsSoft();
    return true;
}

int GameController::GetScore(Seat seat, Slot slot) const {
    const SlotData* hand = HandAt(seat, slot);
    return hand ? hand->Score : 0;
}

bool GameController::HasBlackJack(Seat seat, Slot slot) const {
    const SlotData* hand = HandAt(seat, slot);
    // Works on the stored score, so a dealer with an open ace and a closed ten scores 11 and does
    // not match until the card is turned and the hand scored again.
    return hand && hand->Score == _BLACKJACK_POINT && hand->HasAce && hand->cardDatas.size() == 2;
}

void GameController::CreateActiveActionCommand(GameCommandList& list, Slot slot) {
    auto& command = list.Add<ActiveActionCommand>();
    command.ActiveStand = true;
    command.ActiveHit = true;
    command.ActiveDouble = AllowDouble(slot);
    command.ActiveSplit = AllowSplit();
    command.ActiveSurrender = PlayerSlot(slot).AllowShowSurrender;
}

bool GameController::AllowDouble(Slot slot) const {
    const SlotData& hand = PlayerSlot(slot);
    // A double stakes the pot a second time, so the balance must cover it once more.
    return hand.cardDatas.size() <= 2 && Balance() >= hand.Pot;
}

bool GameController::AllowSplit() const {
    const SlotData& first = PlayerSlot(Slot::Slot_1);
    const SlotData& second = PlayerSlot(Slot::Slot_2);
    // Only the first hand can split, and only while the second is empty, so a split hand is not
    // split again. The cards match by point value, not by rank, and the size test guards the two
    // index reads.
    return second.IsEmpty() && Balance() >= first.Pot && first.cardDatas.size() == 2 &&
           first.cardDatas[0]->Value() == first.cardDatas[1]->Value();
}

// --- Hand-over of the lists -------------------------------------------------------------------

GameCommandList& GameController::TakeList() {
    if (_listsInUse == _lists.size()) {
        // Lists are held by pointer, so growing the vector leaves the references of operations
        // still running valid.
        _lists.push_back(std::make_unique<GameCommandList>());
        // KeepRecordsOnly reaches only the lists that exist when it is called; later ones get the
        // filter here.
        _lists.back()->KeepOnly(_keptRecords);
    }
    GameCommandList& list = *_lists[_listsInUse++];
    list.clear();
    return list;
}

void GameController::KeepRecordsOnly(std::uint32_t kinds) {
    _keptRecords = kinds;
    for (const auto& list : _lists) list->KeepOnly(kinds);
}

void GameController::Perform(GameCommandList& list) {
    // Reported before the event, so subscribers find the store up to date with the model.
    ReportChipsOnTable();
    // The list is free again once the raise is over, however it ends.
    struct Release {
        std::size_t& inUse;
        ~Release() { --inUse; }
    } release{_listsInUse};
    // An operation started by a subscriber takes the next list, so this one stays intact while it
    // is being read.
    OnPerformCommand.Raise(list);
}
