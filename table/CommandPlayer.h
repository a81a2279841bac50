#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "profile/DealSpeed.h"
#include "rules/card/GameDefine.h"
#include "rules/command/GameCommandList.h"
#include "table/RoundEndReporter.h"
#include "table/RoundLog.h"
#include "table/RoundRecorder.h"

namespace Engine {
class Button;
class Label;
class Node;
}  // namespace Engine

class ActionHint;
class BalanceLabel;
class BetArea;
class BlackJackEffect;
class CardPool;
class ChipLayer;
class ChipUIPool;
class InGameWatchAdsDialog;
class InsuranceDialog;
class LoseEffect;
class MainGameUI;
class PushEffect;
class SlotView;
class WinEffect;

// Plays the round controller's command lists on the table's views: one command after another,
// each a routine that drives the views and ends with its fixed wait, before the next starts.
// Each class of command record has its own Play, chosen by visiting the record: a new class
// of record does not build until it has one.
class CommandPlayer {
public:
    // The table scene's views that the commands drive; the scene owns them all.
    struct Views {
        Engine::Node* positionSlot1Normal = nullptr;
        Engine::Node* positionSlot1Slit = nullptr;
        Engine::Node* positionSlot2Slit = nullptr;
        Engine::Node* positionCollectCard = nullptr;
        Engine::Node* startButton = nullptr;
        Engine::Node* actionGroup = nullptr;
        Engine::Node* chipPanel = nullptr;
        InsuranceDialog* insuranceDialog = nullptr;
        InGameWatchAdsDialog* watchAdsDialog = nullptr;
        CardPool* cardPool = nullptr;
        ChipLayer* chipLayer = nullptr;
        ChipUIPool* chipPool = nullptr;
        BetArea* normalBetArea = nullptr;
        BetArea* specialBetArea = nullptr;
        WinEffect* winEffect = nullptr;
        BlackJackEffect* blackjackEffect = nullptr;
        LoseEffect* loseEffect = nullptr;
        PushEffect* pushEffect = nullptr;
        BalanceLabel* balanceLabel = nullptr;
        Engine::Button* standButton = nullptr;
        Engine::Button* hitButton = nullptr;
        Engine::Button* doubleButton = nullptr;
        Engine::Button* splitButton = nullptr;
        Engine::Button* surrenderButton = nullptr;
        ActionHint* actionHint = nullptr;
        Engine::Label* playerSlot1 = nullptr;
        Engine::Label* playerSlot2 = nullptr;
        Engine::Label* dealerCard = nullptr;
    };

    // `table` gives the hand views and the HUD's operations; it owns this player.
    CommandPlayer(MainGameUI& table, const Views& views);

    // Plays the list to its end, at the speed the player chose. It takes its own copy: the
    // controller's list is only valid during the event that hands it over.
    Engine::Routine Playback(GameCommandList list, DealSpeed speed);
    // The list's credits are in the store already, as it comes; the balance label shows each
    // when its result plays.
    void HoldBackCredits(const GameCommandList& list);
    // How many playback routines are still running.
    int RunningPlaybacks() const { return *_runningPlaybacks; }
    // The last hands' history the rounds played are written into.
    RoundRecorder& Recorder() { return _recorder; }

private:
    Engine::Routine PlayList(GameCommandList list);
    Engine::Routine Play(const ShuffleCommand& command);
    Engine::Routine Play(const DealCardCommand& command);
    Engine::Routine Play(const ShowScoreCommand& command);
    Engine::Routine Play(const ActiveActionCommand& command);
    Engine::Routine Play(const GameResultCommand& command);
    Engine::Routine Play(const NotifyInsuranceCommand& command);
    Engine::Routine Play(const HideAllActievButtonCommand& command);
    Engine::Routine Play(const DealerFlipCardCommand& command);
    Engine::Routine Play(const SplitCommand& command);
    Engine::Routine Play(const SwitchSlotCommand& command);
    Engine::Routine Play(const EndGameCommand& command);
    Engine::Routine Play(const SwitchToDealerCommand& command);
    Engine::Routine Play(const CheckSpecialPairCommand& command);
    Engine::Routine Play(const DoubleCommand& command);
    Engine::Routine Play(const OutOfMoneyCommand& command);

    void CopyBetToPot(SlotView& view);
    void ReturnCards();
    void RestoreBetting();

    MainGameUI& _table;
    Views _views;
    RoundLog _log;
    RoundEndReporter _reporter;
    RoundRecorder _recorder;
    std::shared_ptr<int> _runningPlaybacks = std::make_shared<int>(0);
    // A won side bet's chips lie on their area until the end of the round, which gives them
    // back to the pool; a lost one's went to the pool when it was decided.
    bool _specialPairWon = false;
    // Of the playback that started last (lists overlap only in the last wait of the one before):
    // past its pace, the speed decides what the table leaves out.
    DealSpeed _speed = DealSpeed::Normal;
};
