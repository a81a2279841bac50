#include "table/MainGameUI.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/base/Sound.h"
#include "monetisation/AdsManager.h"
#include "monetisation/GameCenter.h"
#include "monetisation/RatingManager.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "rules/card/CardData.h"
#include "services/TarnMessenger.h"
#include "services/TarnSound2DPlayer.h"
#include "table/BetArea.h"
#include "table/BlackJackEffect.h"
#include "table/CardPool.h"
#include "table/CardView.h"
#include "table/ChipLayer.h"
#include "table/ChipUI.h"
#include "table/ChipUIPool.h"
#include "table/InGameWatchAdsDialog.h"
#include "table/InsuranceDialog.h"
#include "table/LoseEffect.h"
#include "table/SlotView.h"
#include "table/WinEffect.h"

using Command = GameCommandModel::Command;
using PlayerAction = GameController::PlayerAction;
using TarnFramework::Messenger::TarnMessenger;
using TarnFramework::Sound::TarnSound2DPlayer;

namespace {

constexpr float _TIME_CIRCLE = 0.35f;      // seconds for the bet circles to shrink or grow
constexpr float _TIME_PANEL_SCORE = 0.5f;  // seconds of the score panel's slide
constexpr float _PANEL_SCORE_SHIFT = 250;  // canvas units the score panel moves aside
constexpr float _WAIT_SHUFFLE = 1.5f;      // seconds
constexpr float _WAIT_CARD = 0.3f;         // after a card, a score, a result or a flip
constexpr float _WAIT_ACTION = 0.5f;       // after the action buttons appear
constexpr float _WAIT_END_STEP = 2.0f;     // after each of the first two end-of-round steps
constexpr float _SCALE_HAND_LABEL_IN_PLAY = 1.1f;
constexpr float _SCALE_HAND_LABEL_WAITING = 0.9f;
constexpr const char* _CARD_LOG_SEPARATOR = " -- ";

void Append(Engine::Label* label, const std::string& text) {
    label->SetText(label->GetText() + text);
}

void ScaleLabel(Engine::Label* label, float scale) {
    label->GetNode()->localScale = {scale, scale, 1};
}

std::int64_t SumOf(const std::vector<ChipUI*>& chips) {
    std::int64_t sum = 0;
    for (const ChipUI* chip : chips) sum += chip->Coin();
    return sum;
}

}  // namespace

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
    references.Bind("_playerSlot1", _playerSlot1);
    references.Bind("_playerSlot2", _playerSlot2);
    references.Bind("_dealerCard", _dealerCard);
    references.Bind("_slotTemplate", _slotTemplate);
}

void MainGameUI::Awake() {
    _winEffect->Load();
    _winEffect->GetNode()->SetActive(true);
    _winEffect->GetNode()->SetActive(false);

    _gameController = std::make_unique<GameController>();

    for (Seat seat : _ALL_SEATS) {
        SeatView& seatView = _seatPlayer[seat];
        for (Slot slot : _ALL_SLOTS) {
            if (seat == Seat::Dealer && slot == Slot::Slot_2) continue;
            Engine::Node* copy = _slotTemplate->GetNode()->Clone(_slotLayer);
            copy->SetActive(true);
            auto* view = copy->GetComponent<SlotView>();
            view->Reset();
            seatView.AddSlot(slot, view);
        }
    }

    _startButton->SetActive(true);
    _actionGroup->SetActive(false);
    _startButton->GetComponent<Engine::Button>()->SetInteractable(false);

    _startButton->GetComponent<Engine::Button>()->onClick.AddListener([this] { StartGame(); });
    _hitButton->onClick.AddListener([this] { Hit(); });
    _standButton->onClick.AddListener([this] { Stand(); });
    _doubleButton->onClick.AddListener([this] { Double(); });
    _splitButton->onClick.AddListener([this] { Split(); });
    _surrenderButton->onClick.AddListener([this] { Surrender(); });
}

void MainGameUI::Start() {
    _chipLayer->UpdateChipGenerate(GameDataManager::Instance().Coin());

    GameController& controller = *_gameController;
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

    TarnMessenger::AddEvent("UpdatePlayerCoin", this, &MainGameUI::UpdateCoin);
    TarnMessenger::AddEvent("AcceptInsurance", this, &MainGameUI::AcceptInsurance);
    TarnMessenger::AddEvent("DeclineInsurance", this, &MainGameUI::DeclineInsurance);
    _subscriptions.subscribed = true;

    GameDataManager& data = GameDataManager::Instance();
    if (data.IsOutOfMoney()) {
        _watchAdsDialog->UpdateData(data.GetRewardCoin(), data.GetContinueCoin());
        _watchAdsDialog->Show();
    }
}

void MainGameUI::OnDestroy() {
    if (!_subscriptions.subscribed) return;
    GameController& controller = *_gameController;
    controller.OnPerformCommand.Unsubscribe(_subscriptions.performCommand);
    controller.OnStartGameButton.Unsubscribe(_subscriptions.startGameButton);
    controller.OnReBetFail.Unsubscribe(_subscriptions.reBetFail);
    controller.OnCheckActiveChip.Unsubscribe(_subscriptions.checkActiveChip);
    _chipLayer->OnGetBackChip.Unsubscribe(_subscriptions.getBackChip);
    _chipLayer->OnGenerateNewChip.Unsubscribe(_subscriptions.generateNewChip);
    _chipLayer->OnSwitchBet.Unsubscribe(_subscriptions.switchBet);
    TarnMessenger::RemoveEvent("UpdatePlayerCoin", this, &MainGameUI::UpdateCoin);
    TarnMessenger::RemoveEvent("AcceptInsurance", this, &MainGameUI::AcceptInsurance);
    TarnMessenger::RemoveEvent("DeclineInsurance", this, &MainGameUI::DeclineInsurance);
    _subscriptions.subscribed = false;
}

// ---- buttons -------------------------------------------------------------------------------

void MainGameUI::StartGame() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    for (auto& [seat, seatView] : _seatPlayer)
        for (auto& [slot, view] : seatView.Slots()) view->Reset();
    GetSlotView(Seat::Dealer, Slot::Slot_1)->GetNode()->SetPosition(_positionDealer->Position());
    GetSlotView(Seat::Player_1, Slot::Slot_1)->GetNode()->SetPosition(_positionSlot1Normal->Position());
    GetSlotView(Seat::Player_1, Slot::Slot_2)->GetNode()->SetActive(false);
    _gameController->StartGame();
}

// The buttons go dead at the tap, not when the list's HideAllActiveButton plays: until then a
// second tap would reach a hand, or a round, the first tap has already ended (a stand after a
// double would turn a hole card that is no longer dealt; a surrender would settle twice). The
// next ActiveAction of the controller's answer turns on what it allows.
void MainGameUI::Act(PlayerAction action) {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    for (Engine::Button* button : {_standButton, _hitButton, _doubleButton, _splitButton, _surrenderButton})
        button->SetInteractable(false);
    _gameController->DoAction(action);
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

// ---- handlers of the controller, the tray and the bus ----------------------------------------

void MainGameUI::OnPerformCommand(const GameCommandList& gameCommandModels) {
    // The list is only valid during the event: the routine plays its own copy.
    Engine::RoutineScheduler::Start(*this, Playback(gameCommandModels));
}

void MainGameUI::AllowStartGame(bool allowStart) {
    _startButton->GetComponent<Engine::Button>()->SetInteractable(allowStart);
}

void MainGameUI::OnCheckActiveChip() {
    _chipLayer->UpdateChipGenerate(GameDataManager::Instance().Coin());
}

void MainGameUI::UpdateCoin(std::int64_t) {
    OnCheckActiveChip();
}

void MainGameUI::OnReBetFail() {
    for (ChipUI* chip : _normalBetArea->GetChips()) _chipPool->Collect(chip);
    _normalBetArea->ClearChip();
}

void MainGameUI::OnGenerateNewChip(ChipUI* chip, bool isNormalBet) {
    if (isNormalBet)
        _gameController->AddBet(chip->Coin());
    else
        _gameController->AddSpecialPairBet(chip->Coin());
}

void MainGameUI::OnGetBackChip(ChipUI* chip, bool isNormalBet) {
    if (isNormalBet)
        _gameController->RemoveBet(chip->Coin());
    else
        _gameController->RemoveSpecialPairBet(chip->Coin());
}

void MainGameUI::OnSwitchBet(ChipUI* chip, bool isNormalBet) {
    if (isNormalBet) {
        _gameController->RemoveSpecialPairBet(chip->Coin());
        _gameController->AddBet(chip->Coin());
    } else {
        _gameController->RemoveBet(chip->Coin());
        _gameController->AddSpecialPairBet(chip->Coin());
    }
}

void MainGameUI::AcceptInsurance() {
    _gameController->DoAction(PlayerAction::Accept_Insurrance);
}

void MainGameUI::DeclineInsurance() {
    _gameController->DoAction(PlayerAction::Decline_Insurrance);
}

// ---- for the HUD -----------------------------------------------------------------------------

std::int64_t MainGameUI::GetAllCoinBet() const {
    return SumOf(_normalBetArea->GetChips()) + SumOf(_specialBetArea->GetChips());
}

void MainGameUI::ReBetAfterEndGame() {
    _gameController->RebetAfterEndGame(SumOf(_normalBetArea->GetChips()));
}

void MainGameUI::SetScore() {
    const LevelManager& level = LevelManager::Default();
    _score->SetText(std::to_string(level.CountWin()) + "           " + std::to_string(level.CountLose()));
}

void MainGameUI::HideUI() {
    Engine::Tween::Scale(*_normalCircleBet, {0, 0, 0}, _TIME_CIRCLE);
    Engine::Tween::Scale(*_specialCircleBet, {0, 0, 0}, _TIME_CIRCLE);
    Engine::Tween::LocalMoveX(*_panelScore, _panelScore->localPosition.x + _PANEL_SCORE_SHIFT,
                              _TIME_PANEL_SCORE);
}

void MainGameUI::ShowUI() {
    Engine::Tween::Scale(*_normalCircleBet, {1, 1, 1}, _TIME_CIRCLE);
    Engine::Tween::Scale(*_specialCircleBet, {1, 1, 1}, _TIME_CIRCLE);
    Engine::Tween::LocalMoveX(*_panelScore, _panelScore->localPosition.x - _PANEL_SCORE_SHIFT,
                              _TIME_PANEL_SCORE);
}

SlotView* MainGameUI::GetSlotView(Seat seat, Slot slot) const {
    auto found = _seatPlayer.find(seat);
    return found == _seatPlayer.end() ? nullptr : found->second.GetSlot(slot);
}

// ---- playback --------------------------------------------------------------------------------

Engine::Routine MainGameUI::Playback(GameCommandList list) {
    ++_runningPlaybacks;
    for (std::size_t i = 0; i < list.size(); ++i) co_await PlayCommand(list, i);
    --_runningPlaybacks;
}

Engine::Routine MainGameUI::PlayCommand(const GameCommandList& list, std::size_t index) {
    switch (list[index].GameCommand()) {
        case Command::Shuffle:
            if (!list.As<ShuffleCommand>(index)) break;
            PlayShuffle();
            co_await Engine::WaitSeconds{_WAIT_SHUFFLE};
            _playerSlot1->SetText("");
            _playerSlot2->SetText("");
            _dealerCard->SetText("");
            _playerSlot2->GetNode()->SetActive(false);
            break;
        case Command::DealCard:
            if (const auto* command = list.As<DealCardCommand>(index)) {
                PlayDealCard(*command);
                co_await Engine::WaitSeconds{_WAIT_CARD};
            }
            break;
        case Command::ShowScore:
            if (const auto* command = list.As<ShowScoreCommand>(index)) {
                if (SlotView* view = GetSlotView(command->PlayerSeat, command->PlayerSlot))
                    view->ShowScore(command->Score, true);
                co_await Engine::WaitSeconds{_WAIT_CARD};
            }
            break;
        case Command::ActiveAction:
            if (const auto* command = list.As<ActiveActionCommand>(index)) {
                PlayActiveAction(*command);
                co_await Engine::WaitSeconds{_WAIT_ACTION};
            }
            break;
        case Command::GameResult:
            if (const auto* command = list.As<GameResultCommand>(index)) {
                PlayGameResult(*command);
                co_await Engine::WaitSeconds{_WAIT_CARD};
            }
            break;
        case Command::NotifyInsurance:
            if (!list.As<NotifyInsuranceCommand>(index)) break;
            _insurranceDialog->Show();
            co_await Engine::NextFrame{};
            break;
        case Command::HideAllActiveButton:
            if (!list.As<HideAllActievButtonCommand>(index)) break;
            _actionGroup->SetActive(false);
            co_await Engine::NextFrame{};
            break;
        case Command::DealerFlipCard:
            if (const auto* command = list.As<DealerFlipCardCommand>(index)) {
                Append(_dealerCard, command->Card->ToString() + _CARD_LOG_SEPARATOR);
                GetSlotView(Seat::Dealer, Slot::Slot_1)->FlipCardAtIndex(1, *command->Card);
                co_await Engine::WaitSeconds{_WAIT_CARD};
            }
            break;
        case Command::Slit:
            if (const auto* command = list.As<SplitCommand>(index)) {
                PlaySplit(*command);
                co_await Engine::WaitSeconds{_TIME_SPLIT_SLOT};
            }
            break;
        case Command::SwitchSlot:
            if (!list.As<SwitchSlotCommand>(index)) break;
            PlaySwitchSlot();
            co_await Engine::NextFrame{};
            break;
        case Command::EndGame:
            if (const auto* command = list.As<EndGameCommand>(index)) co_await PlayEndGame(*command);
            break;
        case Command::SwitchToDealer:
            if (!list.As<SwitchToDealerCommand>(index)) break;
            GetSlotView(Seat::Player_1, Slot::Slot_1)->Focus();
            GetSlotView(Seat::Player_1, Slot::Slot_2)->Focus();
            co_await Engine::NextFrame{};
            break;
        case Command::CheckSpecialPair:
            if (const auto* command = list.As<CheckSpecialPairCommand>(index)) {
                if (command->Result == GameResult::Lose) {
                    _specialBetArea->MoveChipToPool();
                } else if (command->Result == GameResult::Win) {
                    // The effect plays over the table while the round goes on.
                    _specialPairWon = true;
                    TarnSound2DPlayer::PlayOneShot(Constant::Sound::WinGame);
                    _winEffect->Show(command->Coin, true);
                }
                co_await Engine::NextFrame{};
            }
            break;
        case Command::Double:
            if (const auto* command = list.As<DoubleCommand>(index)) {
                if (SlotView* view = GetSlotView(Seat::Player_1, command->PlayerSlot))
                    view->Double(*_chipPool);
                co_await Engine::NextFrame{};
            }
            break;
        case Command::OutOfMoney:
            if (const auto* command = list.As<OutOfMoneyCommand>(index)) {
                _watchAdsDialog->UpdateData(command->RewardCoin, command->ContinueCoin);
                _watchAdsDialog->Show();
                co_await Engine::NextFrame{};
            }
            break;
        case Command::TieGame:
            break;
    }
}

void MainGameUI::PlayShuffle() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::Shuffle);
    _chipLayer->AllowTouch = false;
    _chipPanel->SetActive(false);
    HideUI();
    _startButton->SetActive(false);
    CopyBetToPot(*GetSlotView(Seat::Player_1, Slot::Slot_1));
}

// The chips on the main bet area stay there through the round (they are re-staked after
// it); the hand's pot shows copies of them.
void MainGameUI::CopyBetToPot(SlotView& view) {
    for (ChipUI* chip : _normalBetArea->GetChips())
        view.AddChipToPotAtIndex(0, _chipPool->Pop(*chip, _chipPool->GetNode()));
    view.ArrangeChip(0);
}

void MainGameUI::PlayDealCard(const DealCardCommand& command) {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::CardDeal);
    const CardData& card = *command.Card;
    CardView* cardView = _cardPool->GetCard();
    cardView->UpdateData(card.RankCard(), card.SuitCard(), card.IsClose);
    cardView->GetNode()->SetName(card.ToString());
    if (SlotView* view = GetSlotView(command.PlayerSeat, command.PlayerSlot)) {
        view->HideScore(false);
        view->AddCard(cardView);
    }
    if (!card.IsClose)
        Append(CardLogLabel(command.PlayerSeat, command.PlayerSlot), card.ToString() + _CARD_LOG_SEPARATOR);
}

void MainGameUI::PlayActiveAction(const ActiveActionCommand& command) {
    _actionGroup->SetActive(true);
    _standButton->SetInteractable(command.ActiveStand);
    _hitButton->SetInteractable(command.ActiveHit);
    _doubleButton->SetInteractable(command.ActiveDouble);
    _splitButton->SetInteractable(command.ActiveSplit);
    _surrenderButton->SetInteractable(command.ActiveSurrender);
}

void MainGameUI::PlayGameResult(const GameResultCommand& command) {
    const std::string hand = command.PlayerSlot == Slot::Slot_1 ? "Slot 1 " : "Slot 2 ";
    Engine::Label* label = CardLogLabel(Seat::Player_1, command.PlayerSlot);
    switch (command.Result) {
        case GameResult::Win:
            label->SetText(hand + "Win");
            _dealerCard->SetText("");
            break;
        case GameResult::Lose:
            label->SetText(hand + "Lose");
            _dealerCard->SetText("Dealer Win");
            break;
        case GameResult::Tie:
            label->SetText(hand + "Tie");
            _dealerCard->SetText("Tie");
            break;
        case GameResult::None:
            break;
    }
    if (SlotView* view = GetSlotView(Seat::Player_1, command.PlayerSlot))
        view->MoveChipResultAction(command.Result, [this](ChipUI* chip) { CollectToChipPool(chip); });
}

void MainGameUI::CollectToChipPool(ChipUI* chip) {
    _chipPool->Collect(chip);
}

void MainGameUI::PlaySplit(const SplitCommand& command) {
    _playerSlot2->GetNode()->SetActive(true);
    _playerSlot1->SetText(command.CardSlot1->ToString() + _CARD_LOG_SEPARATOR);
    _playerSlot2->SetText(command.CardSlot2->ToString() + _CARD_LOG_SEPARATOR);
    ScaleLabel(_playerSlot1, _SCALE_HAND_LABEL_IN_PLAY);
    ScaleLabel(_playerSlot2, _SCALE_HAND_LABEL_WAITING);

    SlotView* first = GetSlotView(Seat::Player_1, Slot::Slot_1);
    SlotView* second = GetSlotView(Seat::Player_1, Slot::Slot_2);
    Engine::Tween::Move(*first->GetNode(), _positionSlot1Slit->Position(), _TIME_SPLIT_SLOT);
    CardView* moved = first->PopCard();
    first->Focus();

    second->GetNode()->SetActive(true);
    second->GetNode()->SetPosition(_positionSlot1Normal->Position());
    Engine::Tween::Move(*second->GetNode(), _positionSlot2Slit->Position(), _TIME_SPLIT_SLOT);
    if (moved) second->AddCard(moved);
    second->UnFocus();
    CopyBetToPot(*second);
}

void MainGameUI::PlaySwitchSlot() {
    ScaleLabel(_playerSlot2, _SCALE_HAND_LABEL_IN_PLAY);
    ScaleLabel(_playerSlot1, _SCALE_HAND_LABEL_WAITING);
    SlotView* first = GetSlotView(Seat::Player_1, Slot::Slot_1);
    SlotView* second = GetSlotView(Seat::Player_1, Slot::Slot_2);
    Engine::Tween::Move(*first->GetNode(), _positionSlot1Slit->Position(), _TIME_SPLIT_SLOT);
    first->UnFocus();
    second->GetNode()->SetActive(true);
    Engine::Tween::Move(*second->GetNode(), _positionSlot2Slit->Position(), _TIME_SPLIT_SLOT);
    second->Focus();
}

Engine::Routine MainGameUI::PlayEndGame(const EndGameCommand& command) {
    GameCenter::GetInstance().ReportTopCoin(GameDataManager::Instance().Coin());
    switch (command.Result) {
        case GameResult::Lose:
            TarnSound2DPlayer::PlayOneShot(Constant::Sound::LoseGame);
            _loseEffect->Show();
            break;
        case GameResult::Win:
            TarnSound2DPlayer::PlayOneShot(Constant::Sound::WinGame);
            if (command.HasBlackJack)
                _blackjackEffect->Show(command.Coin);
            else
                _winEffect->Show(command.Coin, false);
            break;
        case GameResult::Tie:
        case GameResult::None:
            break;
    }
    // Emptying the area leaves its views where they are, so a won side bet's chips fly back first.
    if (_specialPairWon) _specialBetArea->MoveChipToPool();
    _specialPairWon = false;
    _specialBetArea->ClearChip();
    co_await Engine::WaitSeconds{_WAIT_END_STEP};

    for (auto& [seat, seatView] : _seatPlayer) {
        for (auto& [slot, view] : seatView.Slots()) {
            view->HideScore(false);
            for (CardView* card : view->ReturnCards()) {
                CardPool* pool = _cardPool;
                Engine::Tween::Move(*card->GetNode(), _positionCollectCard->Position(), _TIME_CARD_RETURN)
                    .OnComplete([pool, card] { pool->CollectCard(card); });
            }
        }
    }
    co_await Engine::WaitSeconds{_WAIT_END_STEP};

    ScaleLabel(_playerSlot1, 1);
    ScaleLabel(_playerSlot2, 1);
    _playerSlot2->GetNode()->SetActive(false);
    _startButton->SetActive(true);
    _actionGroup->SetActive(false);
    _startButton->GetComponent<Engine::Button>()->SetInteractable(false);
    _chipPanel->SetActive(true);
    ShowUI();
    _chipLayer->AllowTouch = true;
    LevelManager& level = LevelManager::Default();
    if (command.Result == GameResult::Win)
        level.Win();
    else
        level.Lose();
    SetScore();
    ReBetAfterEndGame();
    AdsManager::GetInstance().RequestInterstitial();
    RatingManager::GetInstance().CountGame();
}

Engine::Label* MainGameUI::CardLogLabel(Seat seat, Slot slot) const {
    if (seat == Seat::Dealer) return _dealerCard;
    return slot == Slot::Slot_1 ? _playerSlot1 : _playerSlot2;
}

BJ_REGISTER_COMPONENT(MainGameUI);
