/*
 * Plays a list of game commands on the table, one after another: each Play overload updates the
 * views, sounds and records for its command, then waits before the next may start. A round opens
 * with ShuffleCommand, which locks betting and copies the stake to the hand's pot, and closes with
 * EndGameCommand, which pays, sends the cards back and unlocks betting. Between them
 * _specialPairWon carries the side bet's win from the pair check to the end of the round. The log
 * and the recorder are fed the same cards side by side.
 */
#include "table/CommandPlayer.h"

#include "engine/scene/Node.h"
#include "engine/scene/Pace.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "rules/card/CardData.h"
#include "screenkit/Sound.h"
#include "screenkit/WinEffect.h"
#include "services/TarnSound2DPlayer.h"
#include "table/ActionHint.h"
#include "table/BalanceLabel.h"
#include "table/BetArea.h"
#include "table/BlackJackEffect.h"
#include "table/CardPool.h"
#include "table/CardView.h"
#include "table/ChipLayer.h"
#include "table/ChipUIPool.h"
#include "table/HandBadge.h"
#include "table/InGameWatchAdsDialog.h"
#include "table/InsuranceDialog.h"
#include "table/LoseEffect.h"
#include "table/MainGameUI.h"
#include "table/PlaybackGuard.h"
#include "table/PushEffect.h"
#include "table/SlotView.h"
#include "table/TableHaptics.h"

using TarnFramework::Sound::TarnSound2DPlayer;

namespace {

constexpr float _WAIT_SHUFFLE = 1.5f;   // seconds
constexpr float _WAIT_CARD = 0.3f;      // after a card, a score, a result or a flip
constexpr float _WAIT_ACTION = 0.5f;    // after the action buttons appear
constexpr float _WAIT_END_STEP = 2.0f;  // after each of the first two end-of-round steps

}  // namespace

CommandPlayer::CommandPlayer(MainGameUI& table, const Views& views)
    : _table(table), _views(views), _log(views.playerSlot1, views.playerSlot2, views.dealerCard) {}

// The one place the speed's pace is put in force: the routine takes it as it is created, and
// every wait and animation it leads to, the views' own included, goes at that pace.
Engine::Routine CommandPlayer::Playback(GameCommandList list, DealSpeed speed) {
    const Engine::Pace::Scope pace(DealSpeedSetting::PaceOf(speed));
    // Kept for the end of the round, where the speed decides how long the table stays empty.
    _speed = speed;
    return PlayList(std::move(list));
}

Engine::Routine CommandPlayer::PlayList(GameCommandList list) {
    // Lives in the coroutine's frame, so it lasts across all the waits and goes when the list is
    // finished or the routine is destroyed.
    PlaybackGuard playing(_runningPlaybacks);
    // The list was moved into this coroutine, so the commands that Play receives by reference
    // outlive its waits.
    for (std::size_t i = 0; i < list.size(); ++i)
        co_await list.Visit(i, [this](const auto& command) { return Play(command); });
}

// Adds up the same amounts that Play later passes to Pay: a pair worth 50 and an end worth 200
// hold back 250. It has to run before the list is played, or the label would give the outcome
// away.
void CommandPlayer::HoldBackCredits(const GameCommandList& list) {
    std::int64_t credits = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (const auto* pair = list.As<CheckSpecialPairCommand>(i)) credits += pair->Coin;
        if (const auto* end = list.As<EndGameCommand>(i)) credits += end->Coin;
    }
    if (credits != 0) _views.balanceLabel->HoldBack(credits);
}

Engine::Routine CommandPlayer::Play(const ShuffleCommand&) {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::Shuffle);
    // Touch goes off before the bet is copied, so the main area cannot change between the copy and
    // the deal.
    _views.chipLayer->AllowTouch = false;
    _views.chipPanel->SetActive(false);
    _table.HideUI();
    _views.startButton->SetActive(false);
    CopyBetToPot(*_table.GetSlotView(Seat::Player_1, Slot::Slot_1));
    _recorder.Begin(RoundRecorder::CurrentTableName());
    co_await Engine::WaitSeconds{_WAIT_SHUFFLE};
    // Cleared after the wait, so the log's last content stays up during the shuffle and is gone
    // before the first card.
    _log.Clear();
}

// The chips on the main bet area stay there through the round (they are re-staked after
// it); the hand's pot shows copies of them.
void CommandPlayer::CopyBetToPot(SlotView& view) {
    // Pop starts each copy exactly over its original, so the pot's chips seem to leave the bet
    // area. They are laid out once, after the last copy is in.
    for (ChipUI* chip : _views.normalBetArea->GetChips())
        view.AddChipToPotAtIndex(0, _views.chipPool->Pop(*chip, _views.chipPool->GetNode()));
    view.ArrangeChip(0);
}

Engine::Routine CommandPlayer::Play(const DealCardCommand& command) {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::CardDeal);
    const CardData& card = *command.Card;
    CardView* cardView = _views.cardPool->GetCard();
    cardView->UpdateData(card.RankCard(), card.SuitCard(), card.IsClose);
    cardView->GetNode()->SetName(card.ToString());
    if (SlotView* view = _table.GetSlotView(command.PlayerSeat, command.PlayerSlot)) {
        // The score shown no longer matches the hand once a card joins it; ShowScoreCommand brings
        // the new one.
        view->HideScore(false);
        view->AddCard(cardView);
    }
    // A face-down card joins the log when it is turned.
    if (!card.IsClose) {
        _log.AddCard(command.PlayerSeat, command.PlayerSlot, card);
        _recorder.AddCard(command.PlayerSeat, command.PlayerSlot, card);
    }
    co_await Engine::WaitSeconds{_WAIT_CARD};
}

Engine::Routine CommandPlayer::Play(const ShowScoreCommand& command) {
    if (SlotView* view = _table.GetSlotView(command.PlayerSeat, command.PlayerSlot)) {
        view->ShowScore(command.Score, command.Soft, true);
        view->ShowResult(HandBadge::OfTotal(command.Score));
    }
    // Only the player's own bust is felt, from 22 upwards; 21 still stands and a dealer's bust
    // passes without it.
    if (command.PlayerSeat == Seat::Player_1 && command.Score > 21) TableHaptics::Bust();
    co_await Engine::WaitSeconds{_WAIT_CARD};
}

Engine::Routine CommandPlayer::Play(const ActiveActionCommand& command) {
    _views.actionGroup->SetActive(true);
    _views.standButton->SetInteractable(command.ActiveStand);
    _views.hitButton->SetInteractable(command.ActiveHit);
    _views.doubleButton->SetInteractable(command.ActiveDouble);
    _views.splitButton->SetInteractable(command.ActiveSplit);
    _views.surrenderButton->SetInteractable(command.ActiveSurrender);
    _views.actionHint->Show(_table, command);
    // Comes after the buttons and the hint are set, so a held tap is acted on with this decision's
    // state in place.
    _table.ActOnHeldTap();
    co_await Engine::WaitSeconds{_WAIT_ACTION};
}

Engine::Routine CommandPlayer::Play(const GameResultCommand& command) {
    _log.ShowResult(command.PlayerSlot, command.Result);
    // The dealer's score is settled with each hand's result, so after a split this runs once per
    // hand.
    _table.GetSlotView(Seat::Dealer, Slot::Slot_1)->SettleScore();
    if (SlotView* view = _table.GetSlotView(Seat::Player_1, command.PlayerSlot)) {
        view->SettleScore();
        // The callback takes the pool itself rather than this player, as the chips may still be
        // moving when the command is done.
        ChipUIPool* pool = _views.chipPool;
        view->MoveChipResultAction(command.Result, [pool](ChipUI* chip) { pool->Collect(chip); });
        view->ShowResult(HandBadge::Of(command));
    }
    co_await Engine::WaitSeconds{_WAIT_CARD};
}

Engine::Routine CommandPlayer::Play(const NotifyInsuranceCommand&) {
    // The command carries no amounts, so they are read from the controller. The routine opens the
    // dialog and ends a frame later; it does not wait for the answer.
    const GameController& controller = _table.Controller();
    _views.insuranceDialog->UpdateData(controller.InsuranceStake(), controller.InsuranceReturn());
    _views.insuranceDialog->Show();
    co_await Engine::NextFrame{};
}

Engine::Routine CommandPlayer::Play(const HideAllActievButtonCommand&) {
    _views.actionGroup->SetActive(false);
    // A tap held for this decision must not carry over to the next one.
    _table.ForgetHeldTap();
    co_await Engine::NextFrame{};
}

Engine::Routine CommandPlayer::Play(const DealerFlipCardCommand& command) {
    // The face-down card was left out of the log and the recorder when dealt, so it is added here.
    _log.AddCard(Seat::Dealer, Slot::Slot_1, *command.Card);
    _recorder.AddCard(Seat::Dealer, Slot::Slot_1, *command.Card);
    // Index 1 is the dealer's second card. The wait below equals CardView's flip time of 0.3 s, so
    // the card has turned before the next command.
    _table.GetSlotView(Seat::Dealer, Slot::Slot_1)->FlipCardAtIndex(1, *command.Card);
    co_await Engine::WaitSeconds{_WAIT_CARD};
}

Engine::Routine CommandPlayer::Play(const SplitCommand& command) {
    _log.Split(*command.CardSlot1, *command.CardSlot2);
    _recorder.Split(*command.CardSlot1, *command.CardSlot2);

    SlotView* first = _table.GetSlotView(Seat::Player_1, Slot::Slot_1);
    SlotView* second = _table.GetSlotView(Seat::Player_1, Slot::Slot_2);
    Engine::Tween::Move(*first->GetNode(), _views.positionSlot1Slit->Position(),
                        MainGameUI::_TIME_SPLIT_SLOT);
    // The card must leave the first hand before the second can take it; PopCard may give none,
    // hence the check further down.
    CardView* moved = first->PopCard();
    first->Focus();

    second->GetNode()->SetActive(true);
    // The second hand starts from the first one's usual place, so the pair appears to part from a
    // single hand.
    second->GetNode()->SetPosition(_views.positionSlot1Normal->Position());
    Engine::Tween::Move(*second->GetNode(), _views.positionSlot2Slit->Position(),
                        MainGameUI::_TIME_SPLIT_SLOT);
    if (moved) second->AddCard(moved);
    // Dimmed after the moved card has joined, as the first hand is played first. The pot then gets
    // its own copies of the main bet, matching the first hand's stake.
    second->UnFocus();
    CopyBetToPot(*second);
    co_await Engine::WaitSeconds{MainGameUI::_TIME_SPLIT_SLOT};
}

Engine::Routine CommandPlayer::Play(const SwitchSlotCommand&) {
    _table.ForgetHeldTap();
    _log.SwitchToSecondHand();
    SlotView* first = _table.GetSlotView(Seat::Player_1, Slot::Slot_1);
    SlotView* second = _table.GetSlotView(Seat::Player_1, Slot::Slot_2);
    // These are the places the split already sent the hands to, so a hand that has arrived stays
    // put. That is why one frame is enough to wait here.
    Engine::Tween::Move(*first->GetNode(), _views.positionSlot1Slit->Position(),
                        MainGameUI::_TIME_SPLIT_SLOT);
    first->UnFocus();
    second->GetNode()->SetActive(true);
    Engine::Tween::Move(*second->GetNode(), _views.positionSlot2Slit->Position(),
                        MainGameUI::_TIME_SPLIT_SLOT);
    second->Focus();
    co_await Engine::NextFrame{};
}

Engine::Routine CommandPlayer::Play(const EndGameCommand& command) {
    // The balance report, the record and the payment all come before the first wait, so they do
    // not depend on the closing animations being played through.
    _reporter.ReportBalance();
    _recorder.End(command);
    // Coin is the whole credit for the balance, while the effects below show Net().
    _views.balanceLabel->Pay(command.Coin);
    // The player is told what the round gave over everything staked on it, not how its
    // return compares with the main bet alone.
    const GameResult result = command.NetResult();
    switch (result) {
        case GameResult::Lose:
            TarnSound2DPlayer::PlayOneShot(Constant::Sound::LoseGame);
            _views.loseEffect->Show();
            break;
        case GameResult::Win:
            TarnSound2DPlayer::PlayOneShot(Constant::Sound::WinGame);
            TableHaptics::Win(command.HasBlackJack);
            if (command.HasBlackJack)
                _views.blackjackEffect->Show(command.Net());
            else
                _views.winEffect->Show(command.Net(), false);
            break;
        case GameResult::Tie:
            _views.pushEffect->Show();
            break;
        case GameResult::None:
            break;
    }
    // Emptying the area leaves its views where they are, so a won side bet's chips fly back first.
    if (_specialPairWon) _views.specialBetArea->MoveChipToPool();
    _specialPairWon = false;
    // The chips of a lost side bet went to the pool at the pair check, but the area still lists
    // them. Forgetting them here keeps them from being flown and collected a second time.
    _views.specialBetArea->ClearChip();
    // Two seconds cover both the 1.75 s blackjack effect and the 0.5 s flight of the side bet's
    // chips.
    co_await Engine::WaitSeconds{_WAIT_END_STEP};

    // At Normal the felt stays empty a while before the next bet; faster speeds go on as soon
    // as the cards are back.
    ReturnCards();
    co_await Engine::WaitSeconds{_speed == DealSpeed::Normal ? _WAIT_END_STEP
                                                             : MainGameUI::_TIME_CARD_RETURN};

    RestoreBetting();
    // What the reports start (the level's dialogs, an ad's loading and its retries, the rating
    // prompt) is no part of the round's playback and keeps its own time.
    const Engine::Pace::Scope ownTime(1);
    _reporter.ReportResult(result);
    _table.SetScore();
    // Runs after RestoreBetting, which switches the start button off, so nothing set here is
    // undone by it.
    _table.ReBetAfterEndGame();
    _reporter.ReportRoundPlayed(result);
}

// Starts the flights and returns at once; the caller does the waiting. A card enters the pool when
// it arrives, so it cannot be dealt again while still crossing the table.
void CommandPlayer::ReturnCards() {
    for (auto& [seat, seatView] : _table.Seats()) {
        for (auto& [slot, view] : seatView.Slots()) {
            view->HideScore(false);
            view->HideResult();
            for (CardView* card : view->ReturnCards()) {
                CardPool* pool = _views.cardPool;
                Engine::Tween::Move(*card->GetNode(), _views.positionCollectCard->Position(),
                                    MainGameUI::_TIME_CARD_RETURN)
                    .OnComplete([pool, card] { pool->CollectCard(card); });
            }
        }
    }
}

void CommandPlayer::RestoreBetting() {
    _table.ForgetHeldTap();
    _log.EndRound();
    // This and the lines below undo what ShuffleCommand hid and locked. The start button is
    // visible again but not yet pressable.
    _views.startButton->SetActive(true);
    _views.actionGroup->SetActive(false);
    _views.startButton->GetComponent<Engine::Button>()->SetInteractable(false);
    _views.chipPanel->SetActive(true);
    _table.ShowUI();
    _views.chipLayer->AllowTouch = true;
}

Engine::Routine CommandPlayer::Play(const SwitchToDealerCommand&) {
    // After a split one hand is still dimmed; both are lit for the dealer's turn.
    _table.GetSlotView(Seat::Player_1, Slot::Slot_1)->Focus();
    _table.GetSlotView(Seat::Player_1, Slot::Slot_2)->Focus();
    co_await Engine::NextFrame{};
}

Engine::Routine CommandPlayer::Play(const CheckSpecialPairCommand& command) {
    // Paid whatever the result, matching HoldBackCredits, which counts the amount without looking
    // at the result either.
    _views.balanceLabel->Pay(command.Coin);
    if (command.Result == GameResult::Lose) {
        // Lost chips leave at once, while those of a won bet stay on the area until EndGameCommand
        // sends them back.
        _views.specialBetArea->MoveChipToPool();
    } else if (command.Result == GameResult::Win) {
        // The effect plays over the table while the round goes on.
        _specialPairWon = true;
        TarnSound2DPlayer::PlayOneShot(Constant::Sound::WinGame);
        _views.winEffect->Show(command.Coin, true);
    }
    co_await Engine::NextFrame{};
}

Engine::Routine CommandPlayer::Play(const DoubleCommand& command) {
    if (SlotView* view = _table.GetSlotView(Seat::Player_1, command.PlayerSlot))
        view->Double(*_views.chipPool);
    // The routine goes on after one frame, without waiting for the pot to finish moving.
    co_await Engine::NextFrame{};
}

Engine::Routine CommandPlayer::Play(const OutOfMoneyCommand& command) {
    _views.watchAdsDialog->UpdateData(command.RewardCoin, command.ContinueCoin);
    // Showing the dialog does not pause the playback; the player's choice is dealt with outside
    // this routine.
    _views.watchAdsDialog->Show();
    co_await Engine::NextFrame{};
}
