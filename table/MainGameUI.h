#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "rules/card/GameDefine.h"
#include "rules/command/GameCommandList.h"
#include "rules/controller/GameController.h"

namespace Engine {
class Button;
class Label;
class Node;
}  // namespace Engine

class ActionHint;
class BalanceLabel;
class RoundHistory;
class BetArea;
class BetCircleLabels;
class BlackJackEffect;
class CardPool;
class ChipLayer;
class ChipUI;
class ChipUIPool;
class CommandPlayer;
class InGameWatchAdsDialog;
class InsuranceDialog;
class LoseEffect;
class PushEffect;
class SlotView;
class TableNotice;
class WinEffect;

// The table's link between the round controller and the screen: owns the controller, forwards
// the player's bets, buttons and insurance answer to it, and hands every command list it gives
// back to the CommandPlayer, which plays it on the table's views.
class MainGameUI : public Engine::Component {
public:
    static constexpr float _TIME_CARD_RETURN = 0.5f;  // seconds of a card's flight to the collect point
    static constexpr float _TIME_SPLIT_SLOT = 0.25f;  // seconds of a hand view's slide in a split or switch

    // The hand views of one party, by slot.
    class SeatView {
    public:
        void AddSlot(Slot slot, SlotView* view) { _slotList[slot] = view; }
        // None when the seat has no view for that slot (the dealer's second hand).
        SlotView* GetSlot(Slot slot) const;
        const std::map<Slot, SlotView*>& Slots() const { return _slotList; }

    private:
        std::map<Slot, SlotView*> _slotList;
    };

    MainGameUI();
    ~MainGameUI() override;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Buttons.
    void StartGame();
    void Hit();
    void Stand();
    void Double();
    void Split();
    void Surrender();
    // Leaving with a hand dealt: every open hand stood, the insurance question put away. From
    // then on no button reaches the round controller: a playback still running may show them
    // again, and the round is over.
    void StandOpenHands();
    // A tap on an action button while the answer to the last one still plays (its card in
    // flight) is kept, and acted on when the action buttons come back for the same hand, if the
    // button comes back usable; the command player says when.
    void ActOnHeldTap();
    // The hand the kept tap was meant for is over (another hand's turn, the dealer's, the end).
    void ForgetHeldTap();
    // The action button that plays `action`.
    Engine::Button* ButtonOf(GameController::PlayerAction action) const;

    // For the HUD.
    std::int64_t GetAllCoinBet() const;
    void ReBetAfterEndGame();
    void SetScore();
    void HideUI();
    void ShowUI();

    // For tests and tools that drive or inspect the table.
    GameController& Controller() { return *_gameController; }
    SlotView* GetSlotView(Seat seat, Slot slot) const;
    // The hand views of every party, by seat.
    const std::map<Seat, SeatView>& Seats() const { return _seatPlayer; }
    // The deal button is up: the round is over or not yet dealt, and bets are taken.
    bool IsTakingBets() const;
    // How many playback routines are still running.
    int RunningPlaybacks() const;
    // The last hands, this table's rounds included.
    const RoundHistory& History() const;

private:
    void OnPerformCommand(const GameCommandList& gameCommandModels);
    void AllowStartGame(bool allowStart);
    void OnCheckActiveChip();
    void UpdateCoin(std::int64_t coin);
    void OnReBetFail();
    void OnGenerateNewChip(ChipUI* chip, bool isNormalBet);
    void OnGetBackChip(ChipUI* chip, bool isNormalBet);
    void OnSwitchBet(ChipUI* chip, bool isNormalBet);
    void OnRefuseChip(ChipUI* chip);
    void AcceptInsurance();
    void DeclineInsurance();
    void Act(GameController::PlayerAction action);
    void Perform(GameController::PlayerAction action);
    void Hold(GameController::PlayerAction action);

    Engine::Node* _positionDealer = nullptr;
    Engine::Node* _positionSlot1Normal = nullptr;
    Engine::Node* _positionSlot1Slit = nullptr;
    Engine::Node* _positionSlot2Slit = nullptr;
    Engine::Node* _positionCollectCard = nullptr;
    Engine::Node* _startButton = nullptr;
    Engine::Node* _actionGroup = nullptr;
    InsuranceDialog* _insurranceDialog = nullptr;
    CardPool* _cardPool = nullptr;
    Engine::Node* _slotLayer = nullptr;
    Engine::Node* _normalCircleBet = nullptr;
    Engine::Node* _specialCircleBet = nullptr;
    Engine::Node* _panelScore = nullptr;
    Engine::Node* _chipPanel = nullptr;
    InGameWatchAdsDialog* _watchAdsDialog = nullptr;
    WinEffect* _winEffect = nullptr;
    BlackJackEffect* _blackjackEffect = nullptr;
    LoseEffect* _loseEffect = nullptr;
    PushEffect* _pushEffect = nullptr;
    BalanceLabel* _balanceLabel = nullptr;
    Engine::Label* _score = nullptr;
    ChipLayer* _chipLayer = nullptr;
    ChipUIPool* _chipPool = nullptr;
    BetArea* _normalBetArea = nullptr;
    BetArea* _specialBetArea = nullptr;
    Engine::Button* _standButton = nullptr;
    Engine::Button* _hitButton = nullptr;
    Engine::Button* _doubleButton = nullptr;
    Engine::Button* _surrenderButton = nullptr;
    Engine::Button* _splitButton = nullptr;
    ActionHint* _actionHint = nullptr;
    Engine::Label* _playerSlot1 = nullptr;
    Engine::Label* _playerSlot2 = nullptr;
    Engine::Label* _dealerCard = nullptr;
    SlotView* _slotTemplate = nullptr;
    BetCircleLabels* _betCircleLabels = nullptr;
    TableNotice* _tableNotice = nullptr;
    std::unique_ptr<GameController> _gameController;
    std::map<Seat, SeatView> _seatPlayer;
    std::unique_ptr<CommandPlayer> _commandPlayer;
    bool _handsStood = false;  // the table is being left: see StandOpenHands
    // From an action's tap until its answer brings the action buttons back (or ends the hand).
    bool _answerPending = false;
    std::optional<GameController::PlayerAction> _heldAction;

    struct Subscriptions {
        GameController::PerformCommand::Token performCommand = 0;
        GameController::StartGameButton::Token startGameButton = 0;
        GameController::ReBetResult::Token reBetFail = 0;
        GameController::CheckActiveChip::Token checkActiveChip = 0;
        std::size_t getBackChip = 0;
        std::size_t generateNewChip = 0;
        std::size_t switchBet = 0;
        std::size_t refuseChip = 0;
        bool subscribed = false;
    } _subscriptions;
};
