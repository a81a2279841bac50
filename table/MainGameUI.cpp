/*
 * Joins the table's views to the game controller. Awake builds the controller, the command player
 * and the card slots, and Start subscribes to the controller, the chip layer and the bus. Taps and
 * chip moves go to the controller, whose answers come back as command lists that the command
 * player plays on the views. Two pieces of state guard the input: _handsStood shuts it off once
 * the open hands have been stood, and _answerPending with _heldAction keeps one early tap until
 * the answer has played.
 */
#include "table/MainGameUI.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/DealSpeed.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "screenkit/Sound.h"
#include "screenkit/Utilities.h"
#include "screenkit/WinEffect.h"
#include "services/TarnMessenger.h"
#include "services/TarnSound2DPlayer.h"
#include "table/ActionHint.h"
#include "table/BalanceLabel.h"
#include "table/BetArea.h"
#include "table/BetCircleLabels.h"
#include "table/BlackJackEffect.h"
#include "table/CardPool.h"
#include "table/ChipLayer.h"
#include "table/ChipUI.h"
#include "table/ChipUIPool.h"
#include "table/CommandPlayer.h"
#include "table/InGameWatchAdsDialog.h"
#include "table/InsuranceDialog.h"
#include "table/LoseEffect.h"
#include "table/PushEffect.h"
#include "table/SlotView.h"
#include "table/TableNotice.h"

using PlayerAction = GameController::PlayerAction;
using TarnFramework::Messenger::TarnMessenger;
using TarnFramework::Sound::TarnSound2DPlayer;

namespace {

constexpr float _TIME_CIRCLE = 0.35f;      // seconds for the bet circles to shrink or grow
constexpr float _TIME_PANEL_SCORE = 0.5f;  // seconds of the score panel's slide
constexpr float _PANEL_SCORE_SHIFT = 250;  // canvas units the score panel moves aside

// Adds up face values; an area without chips gives 0.
std::int64_t SumOf(const std::vector<ChipUI*>& chips) {
    std::int64_t sum = 0;
    for (const ChipUI* chip : chips) sum += chip->Coin();
    return sum;
}

}  // namespace

// Out of line: the command player is only declared in the header.
MainGameUI::MainGameUI() = default;
MainGameUI::~MainGameUI() = default;

// Null when the seat has no such slot, as for the dealer's second one.
SlotView* MainGameUI::SeatView::GetSlot(Slot slot) const {
    auto found = _slotList.find(slot);
    return found == _slotList.end() ? nullptr : found->second;
}

void MainGameUI::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_positionDealer", _positionDealer);
    references.Bind("_positionSlot1Normal", _positionSlot1Normal);
    references.Bind("_positionSlot1Slit", _positionSlot1Slit);
    references.Bind("_positionSlot2Slit", _positionSlot2Slit);
    references.Bind("_positionCollectCard", _positionCollectCard);
    references.Bind("_startButton", _startButton);
    references.Bind("_actionGroup", _actionGroup);
    references.Bind("_insurranceDialog", _insurranceDialog);
    references.Bind("_cardPool", _cardPool);
    references.Bind("_slotLayer", _slotLayer);
    references.Bind("_normalCircleBet", _normalCircleBet);
    references.Bind("_specialCircleBet", _specialCircleBet);
    references.Bind("_panelScore", _panelScore);
    references.Bind("_chipPanel", _chipPanel);
    references.Bind("_watchAdsDialog", _watchAdsDialog);
    references.Bind("_winEffect", _winEffect);
    references.Bind("_blackjackEffect", _blackjackEffect);
    references.Bind("_loseEffect", _loseEffect);
    references.Bind("_pushEffect", _pushEffect);
    references.Bind("_balanceLabel", _balanceLabel);
    references.Bind("_score", _score);
    references.Bind("_chipLayer", _chipLayer);
    references.Bind("_chipPool", _chipPool);
    references.Bind("_normalBetArea", _normalBetArea);
    references.Bind("_specialBetArea", _specialBetArea);
    references.Bind("_standButton", _standButton);
    references.Bind("_hitButton", _hitButton);
    references.Bind("_doubleButton", _doubleButton);
    references.Bind("_surrenderButton", _surrenderButton);
    references.Bind("_splitButton", _splitButton);
    references.Bind("_actionHint", _actionHint);
    references.Bind("_playerSlot1", _playerSlot1);
    references.Bind("_playerSlot2", _playerSlot2);
    references.Bind("_dealerCard", _dealerCard);
    references.Bind("_slotTemplate", _slotTemplate);
    references.Bind("_betCircleLabels", _betCircleLabels);
    references.Bind("_tableNotice", _tableNotice);
}

void MainGameUI::Awake() {
    _winEffect->Load();
    _winEffect->GetNode()->SetActive(true);
    _winEffect->GetNode()->SetActive(false);

    _gameController = std::make_unique<GameController>();
    // The pointers are read at this moment, so BindReferences must have run before Awake; binding
    // a view later would not reach the command player.
    _commandPlayer = std::make_unique<CommandPlayer>(
        *this, CommandPlayer::Views{.positionSlot1Normal = _positionSlot1Normal,
                                    .positionSlot1Slit = _positionSlot1Slit,
                                    .positionSlot2Slit = _positionSlot2Slit,
                                    .positionCollectCard = _positionCollectCard,
                                    .startButton = _startButton,
                                    .actionGroup = _actionGroup,
                                    .chipPanel = _chipPanel,
                                    .insuranceDialog = _insurranceDialog,
                                    .watchAdsDialog = _watchAdsDialog,
                                    .cardPool = _cardPool,
                                    .chipLayer = _chipLayer,
                                    .chipPool = _chipPool,
                                    .normalBetArea = _normalBetArea,
                                    .specialBetArea = _specialBetArea,
                                    .winEffect = _winEffect,
                                    .blackjackEffect = _blackjackEffect,
                                    .loseEffect = _loseEffect,
                                    .pushEffect = _pushEffect,
                                    .balanceLabel = _balanceLabel,
                                    .standButton = _standButton,
                                    .hitButton = _hitButton,
                                    .doubleButton = _doubleButton,
                                    .splitButton = _splitButton,
                                    .surrenderButton = _surrenderButton,
                                    .actionHint = _actionHint,
                                    .playerSlot1 = _playerSlot1,
                                    .playerSlot2 = _playerSlot2,
                                    .dealerCard = _dealerCard});

    for (Seat seat : _ALL_SEATS) {
        SeatView& seatView = _seatPlayer[seat];
        for (Slot slot : _ALL_SLOTS) {
            // The dealer never splits and gets a single slot, so GetSlotView returns null for the
            // dealer's Slot_2.
            if (seat == Seat::Dealer && slot == Slot::Slot_2) continue;
            // The slots are copies of one template, so a change to the template reaches the
            // player's hands and the dealer's alike.
            Engine::Node* copy = _slotTemplate->GetNode()->Clone(_slotLayer);
            copy->SetActive(true);
            auto* view = copy->GetComponent<SlotView>();
            view->Reset();
            seatView.AddSlot(slot, view);
        }
    }

    // The table opens in its betting state: the start button is visible but dead until the
    // controller's OnStartGameButton event allows it, and the action buttons are hidden.
    _startButton->SetActive(true);
    _actionGroup->SetActive(false);
    _startButton->GetComponent<Engine::Button>()->SetInteractable(false);

    _startButton->GetComponent<Engine::Button>()->onClick.AddListener([this] { StartGame(); });
    _hitButton->onClick.AddListener([this] { Hit(); });
    _standButton->onClick.AddListener([this] { Stand(); });
    _doubleButton->onClick.AddListener([this] { Double(); });
    _splitButton->onClick.AddListener([this] { Split(); });
    _surrenderButton->onClick.AddListener([this] { Surrender(); });
    // A tap on a live button goes to Act; a tap the button refuses goes to Hold, which may keep it
    // for later. The loop covers the five actions that have a button; the insurance answers come
    // over the bus instead.
    for (PlayerAction action : {PlayerAction::Hit, PlayerAction::Stand, PlayerAction::Double,
                                PlayerAction::Split, PlayerAction::Surrender})
        ButtonOf(action)->onRefusedClick.AddListener([this, action] { Hold(action); });
}

void MainGameUI::Start() {
    // Draws the tray and the bet circles once from the current state, since the subscriptions
    // below only report later changes.
    OnCheckActiveChip();
    // The win and loss counter is a level's score: quick play and the tables have none.
    _panelScore->SetActive(LevelManager::Default().IsLevelMode());
    SetScore();

    GameController& controller = *_gameController;
    // The returned handles are kept because OnDestroy needs them to unsubscribe. A new
    // subscription here needs its counterpart there, as the lambdas capture this object.
    _subscriptions.performCommand = controller.OnPerformCommand.Subscribe(
        [this](const GameCommandList& list) { OnPerformCommand(list); });
    _subscriptions.startGameButton =
        controller.OnStartGameButton.Subscribe([this](bool allow) { AllowStartGame(allow); });
    _subscriptions.reBetFail = controller.OnReBetFail.Subscribe([this] { OnReBetFail(); });
    _subscriptions.checkActiveChip = controller.OnCheckActiveChip.Subscribe([this] { OnCheckActiveChip(); });

    _subscriptions.getBackChip = _chipLayer->OnGetBackChip.Subscribe(
        [this](ChipUI* chip, bool isNormal) { OnGetBackChip(chip, isNormal); });
    _subscriptions.generateNewChip = _chipLayer->OnGenerateNewChip.Subscribe(
        [this](ChipUI* chip, bool isNormal) { OnGenerateNewChip(chip, isNormal); });
    _subscriptions.switchBet = _chipLayer->OnSwitchBet.Subscribe(
        [this](ChipUI* chip, bool isNormal) { OnSwitchBet(chip, isNormal); });
    _subscriptions.refuseChip =
        _chipLayer->OnRefuseChip.Subscribe([this](ChipUI* chip) { OnRefuseChip(chip); });

    TarnMessenger::AddEvent("UpdatePlayerCoin", this, &MainGameUI::UpdateCoin);
    TarnMessenger::AddEvent("AcceptInsurance", this, &MainGameUI::AcceptInsurance);
    TarnMessenger::AddEvent("DeclineInsurance", this, &MainGameUI::DeclineInsurance);
    _subscriptions.subscribed = true;

    GameDataManager& data = GameDataManager::Instance();
    // A player who sits down without enough money sees the offer at once. It is filled before it
    // is shown, so no old amounts appear.
    if (data.IsOutOfMoney()) {
        _watchAdsDialog->UpdateData(data.GetRewardCoin(), data.GetContinueCoin());
        _watchAdsDialog->Show();
    }
}

void MainGameUI::OnDestroy() {
    // Without a completed Start there is nothing to take back, and the controller may not even
    // exist. The flag also makes a second call harmless.
    if (!_subscriptions.subscribed) return;
    GameController& controller = *_gameController;
    controller.OnPerformCommand.Unsubscribe(_subscriptions.performCommand);
    controller.OnStartGameButton.Unsubscribe(_subscriptions.startGameButton);
    controller.OnReBetFail.Unsubscribe(_subscriptions.reBetFail);
    controller.OnCheckActiveChip.Unsubscribe(_subscriptions.checkActiveChip);
    _chipLayer->OnGetBackChip.Unsubscribe(_subscriptions.getBackChip);
    _chipLayer->OnGenerateNewChip.Unsubscribe(_subscriptions.generateNewChip);
    _chipLayer->OnSwitchBet.Unsubscribe(_subscriptions.switchBet);
    _chipLayer->OnRefuseChip.Unsubscribe(_subscriptions.refuseChip);
    TarnMessenger::RemoveEvent("UpdatePlayerCoin", this, &MainGameUI::UpdateCoin);
    TarnMessenger::RemoveEvent("AcceptInsurance", this, &MainGameUI::AcceptInsurance);
    TarnMessenger::RemoveEvent("DeclineInsurance", this, &MainGameUI::DeclineInsurance);
    _subscriptions.subscribed = false;
}

// ---- buttons -------------------------------------------------------------------------------

void MainGameUI::StartGame() {
    // Once the open hands have been stood, this table deals no further round.
    if (_handsStood) return;
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    // Clears the slots of the previous round before the places are set, so that the new cards do
    // not land among old ones.
    for (auto& [seat, seatView] : _seatPlayer)
        for (auto& [slot, view] : seatView.Slots()) view->Reset();
    // A round begins unsplit: the player's first slot takes the middle position for a single hand
    // and the second slot is hidden. The split positions are handed to the command player in
    // Awake.
    GetSlotView(Seat::Dealer, Slot::Slot_1)->GetNode()->SetPosition(_positionDealer->Position());
    GetSlotView(Seat::Player_1, Slot::Slot_1)->GetNode()->SetPosition(_positionSlot1Normal->Position());
    GetSlotView(Seat::Player_1, Slot::Slot_2)->GetNode()->SetActive(false);
    // Comes last, so the controller starts the round on a table that is already reset.
    _gameController->StartGame();
}

// The buttons go dead at the tap, not when the list's HideAllActiveButton plays: until then a
// second tap would reach a hand, or a round, the first tap has already ended (a stand after a
// double would turn a hole card that is no longer dealt; a surrender would settle twice). The
// next ActiveAction of the controller's answer turns on what it allows.
void MainGameUI::Act(PlayerAction action) {
    // Act adds the guard and the click sound; Perform does the work. A kept tap also comes through
    // here, which is why its click is heard only when it acts.
    if (_handsStood) return;
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    Perform(action);
}

void MainGameUI::Perform(PlayerAction action) {
    for (Engine::Button* button : {_standButton, _hitButton, _doubleButton, _splitButton, _surrenderButton})
        button->SetInteractable(false);
    // The advice was for the hand as it was; the answer brings the next, if any.
    _actionHint->Hide();
    // Raised before DoAction, so that the flag is already up when the controller answers. From
    // here until ActOnHeldTap or ForgetHeldTap, a refused tap counts as early and can be kept.
    _answerPending = true;
    // The recorder gets the action before the controller carries it out, so the history has the
    // decision ahead of its results.
    _commandPlayer->Recorder().AddAction(action);
    _gameController->DoAction(action);
}

// One tap is kept: a second one while it waits would act twice on one intent. A button greyed
// out because the hand does not allow it is not waiting for anything, and keeps nothing. The
// click is heard when the kept tap acts: one that is forgotten did nothing.
void MainGameUI::Hold(PlayerAction action) {
    // The first tap wins: if the player hits, then taps stand and double while the answer plays,
    // stand is kept and double is dropped.
    if (_handsStood || !_answerPending || _heldAction) return;
    _heldAction = action;
}

// To be called once the answer has set the buttons again. Before that they are all still dead from
// Perform, and the kept tap would be thrown away.
void MainGameUI::ActOnHeldTap() {
    // Lowered before Act, because Act raises it again for the new action; lowering it afterwards
    // would lose the next early tap.
    _answerPending = false;
    // Emptied before acting, so the tap cannot act twice and the slot is free for the tap after
    // it.
    const std::optional<PlayerAction> held = std::exchange(_heldAction, std::nullopt);
    // The new state of the hand decides: a double kept during a hit is dropped if the answer
    // leaves the double button dead.
    if (held && ButtonOf(*held)->IsInteractable()) Act(*held);
}

// Ends the wait like ActOnHeldTap, but the kept tap is dropped without acting or making a sound.
void MainGameUI::ForgetHeldTap() {
    _answerPending = false;
    _heldAction.reset();
}

// Meant for the five actions with a button of their own. Anything that is not listed, the
// insurance answers included, would get the hit button.
Engine::Button* MainGameUI::ButtonOf(PlayerAction action) const {
    switch (action) {
        case PlayerAction::Stand:
            return _standButton;
        case PlayerAction::Double:
            return _doubleButton;
        case PlayerAction::Split:
            return _splitButton;
        case PlayerAction::Surrender:
            return _surrenderButton;
        default:
            return _hitButton;
    }
}

void MainGameUI::Hit() {
    Act(PlayerAction::Hit);
}
void MainGameUI::Stand() {
    Act(PlayerAction::Stand);
}
void MainGameUI::Double() {
    Act(PlayerAction::Double);
}
void MainGameUI::Split() {
    Act(PlayerAction::Split);
}
void MainGameUI::Surrender() {
    Act(PlayerAction::Surrender);
}

void MainGameUI::StandOpenHands() {
    // Raised first: taps, kept taps, insurance answers and a new start all check it and do nothing
    // from here on.
    _handsStood = true;
    for (Engine::Button* button : {_standButton, _hitButton, _doubleButton, _splitButton, _surrenderButton})
        button->SetInteractable(false);
    // An insurance question still open is taken away, as its answer would no longer be passed on.
    if (_insurranceDialog->GetNode()->ActiveSelf()) _insurranceDialog->Hide();
    _gameController->StandOpenHands();
}

// ---- handlers of the controller, the tray and the bus ----------------------------------------

void MainGameUI::OnPerformCommand(const GameCommandList& gameCommandModels) {
    // A table going away stands its open hands as it goes: the round is settled in the store,
    // and there is no table left to show it on.
    if (IsDestroyed() || !GetNode()->ActiveInHierarchy()) return;
    // The list is only valid during the event: the routine plays its own copy, at the speed the
    // player chose last.
    _commandPlayer->HoldBackCredits(gameCommandModels);
    Engine::RoutineScheduler::Start(*this,
                                    _commandPlayer->Playback(gameCommandModels, DealSpeedSetting::Load()));
}

// Goes by whether the start button is shown, not whether it can be pressed: with the button
// visible but greyed, the table still takes bets.
bool MainGameUI::IsTakingBets() const {
    return _startButton->ActiveSelf();
}

// Only greys or frees the button and never hides it, so IsTakingBets is not affected.
void MainGameUI::AllowStartGame(bool allowStart) {
    _startButton->GetComponent<Engine::Button>()->SetInteractable(allowStart);
}

// Every change of a bet or of the balance comes through here, so the tray's greyed chips and
// the numbers on the circles always agree with the controller's bets.
void MainGameUI::OnCheckActiveChip() {
    const GameController& controller = *_gameController;
    _chipLayer->UpdateChipGenerate(GameDataManager::Instance().Coin(), controller.BetRoom());
    _betCircleLabels->UpdateData(controller.NormalBet(), controller.SpecialPairBet(),
                                 GameDataManager::Instance().CurrentTable().Max);
}

// The value sent with the event is ignored; the refresh reads the balance from the store, which
// keeps a single source for the number.
void MainGameUI::UpdateCoin(std::int64_t) {
    OnCheckActiveChip();
}

void MainGameUI::OnReBetFail() {
    // The chips go back to the pool while the area still lists them; clearing first would leave
    // this loop nothing to collect. Only the normal circle is emptied, the pair bet is not
    // touched.
    for (ChipUI* chip : _normalBetArea->GetChips()) _chipPool->Collect(chip);
    _normalBetArea->ClearChip();
    OnCheckActiveChip();
}

// The chip layer has already placed the chip; this brings the controller's bet into line by the
// chip's value, on the circle that the flag names.
void MainGameUI::OnGenerateNewChip(ChipUI* chip, bool isNormalBet) {
    if (isNormalBet)
        _gameController->AddBet(chip->Coin());
    else
        _gameController->AddSpecialPairBet(chip->Coin());
}

// The mirror of OnGenerateNewChip: it must take the same value off the same bet, or chips and bets
// drift apart.
void MainGameUI::OnGetBackChip(ChipUI* chip, bool isNormalBet) {
    if (isNormalBet)
        _gameController->RemoveBet(chip->Coin());
    else
        _gameController->RemoveSpecialPairBet(chip->Coin());
}

void MainGameUI::OnSwitchBet(ChipUI* chip, bool isNormalBet) {
    // The flag names the circle the chip moves to. The old bet is reduced first, so the chip is
    // not counted twice: a 100 chip moved from the pair bet gives 0 and then 100, not 200 for a
    // moment.
    if (isNormalBet) {
        _gameController->RemoveSpecialPairBet(chip->Coin());
        _gameController->AddBet(chip->Coin());
    } else {
        _gameController->RemoveBet(chip->Coin());
        _gameController->AddSpecialPairBet(chip->Coin());
    }
}

void MainGameUI::OnRefuseChip(ChipUI*) {
    // The notice names the limit of the current table and is the same for whichever chip was
    // refused.
    _tableNotice->Show("Max bet at this table: " +
                       Utilities::ConvertCoin(GameDataManager::Instance().CurrentTable().Max));
}

// Reached by the dialog's broadcast and not through Perform: the dialog has played the click and
// hides itself, and no early tap is waited for.
void MainGameUI::AcceptInsurance() {
    if (_handsStood) return;
    _commandPlayer->Recorder().AddAction(PlayerAction::Accept_Insurrance);
    _gameController->DoAction(PlayerAction::Accept_Insurrance);
}

void MainGameUI::DeclineInsurance() {
    // Declining is sent on like accepting, since the controller has to hear an answer either way.
    if (_handsStood) return;
    _commandPlayer->Recorder().AddAction(PlayerAction::Decline_Insurrance);
    _gameController->DoAction(PlayerAction::Decline_Insurrance);
}

// ---- for the HUD -----------------------------------------------------------------------------

std::int64_t MainGameUI::GetAllCoinBet() const {
    // Counts the chips lying on both circles instead of asking the controller for its bets.
    return SumOf(_normalBetArea->GetChips()) + SumOf(_specialBetArea->GetChips());
}

void MainGameUI::ReBetAfterEndGame() {
    // Only the normal circle is bet again: with 300 there and 100 on the pair bet, the controller
    // is given 300.
    _gameController->RebetAfterEndGame(SumOf(_normalBetArea->GetChips()));
}

void MainGameUI::SetScore() {
    const LevelManager& level = LevelManager::Default();
    // One label holds both numbers, wins on the left and losses on the right, so the run of spaces
    // is what keeps them apart.
    _score->SetText(std::to_string(level.CountWin()) + "           " + std::to_string(level.CountLose()));
}

void MainGameUI::HideUI() {
    Engine::Tween::Scale(*_normalCircleBet, {0, 0, 0}, _TIME_CIRCLE);
    Engine::Tween::Scale(*_specialCircleBet, {0, 0, 0}, _TIME_CIRCLE);
    // Outside level mode the panel was switched off in Start, so there is nothing to slide.
    if (!_panelScore->ActiveSelf()) return;
    // The target is relative to where the panel is now: from x = 100 it goes to 350, and ShowUI
    // brings it back to 100. The two have to be called in turn, each after the other's slide has
    // ended, or the panel comes to rest elsewhere.
    Engine::Tween::LocalMoveX(*_panelScore, _panelScore->localPosition.x + _PANEL_SCORE_SHIFT,
                              _TIME_PANEL_SCORE);
}

void MainGameUI::ShowUI() {
    Engine::Tween::Scale(*_normalCircleBet, {1, 1, 1}, _TIME_CIRCLE);
    Engine::Tween::Scale(*_specialCircleBet, {1, 1, 1}, _TIME_CIRCLE);
    if (!_panelScore->ActiveSelf()) return;
    Engine::Tween::LocalMoveX(*_panelScore, _panelScore->localPosition.x - _PANEL_SCORE_SHIFT,
                              _TIME_PANEL_SCORE);
}

// Null for a seat or slot that Awake did not create. StartGame uses the result unchecked because
// it asks only for slots made there.
SlotView* MainGameUI::GetSlotView(Seat seat, Slot slot) const {
    auto found = _seatPlayer.find(seat);
    return found == _seatPlayer.end() ? nullptr : found->second.GetSlot(slot);
}

int MainGameUI::RunningPlaybacks() const {
    return _commandPlayer ? _commandPlayer->RunningPlaybacks() : 0;  // none before Awake
}

// To be called only after Awake; unlike RunningPlaybacks, it needs the command player to exist.
const RoundHistory& MainGameUI::History() const {
    return _commandPlayer->Recorder().History();
}

BJ_REGISTER_COMPONENT(MainGameUI);
