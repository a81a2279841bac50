/*
 * Runs the table screen from entry to exit. Awake loads the saved data and builds the chip tray,
 * Start shows the balance and subscribes to its changes, and OnDestroy unsubscribes and saves.
 * Leaving goes through a transition whose callback credits the chips still staked and then loads
 * the next scene.
 */
#include "table/TableStartUp.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/base/ResourceManager.h"
#include "menus/base/SceneName.h"
#include "menus/base/Sound.h"
#include "menus/base/Utilities.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "services/TarnMessenger.h"
#include "services/TarnSound2DPlayer.h"
#include "table/ChipLayer.h"
#include "table/MainGameUI.h"

using TarnFramework::Messenger::TarnMessenger;

void TableStartUp::BindReferences(Engine::SceneReferences& references) {
    SceneBase::BindReferences(references);
    references.Bind("_chipLayer", _chipLayer);
    references.Bind("_mainGameUI", _mainGameUI);
    references.Bind("_playerCoin", _playerCoin);
    references.Bind("_leaveButton", _leaveButton);
}

// The tray is built before any Start runs, so the command player's first marking of the
// affordable chips already sees them.
void TableStartUp::Awake() {
    GameDataManager& data = GameDataManager::Instance();
    data.Load();
    ResourceManager::Load();
    // The player data must be loaded by now, since the chip settings come from the same object.
    _chipLayer->CreateChip(data.GetChipSettings());
    _leaveButton->onClick.AddListener([this] { OnLeaveButtonClick(); });
}

void TableStartUp::Start() {
    TransitionIn();
    // The label is filled once by hand; from then on the event updates it.
    UpdateCoin(GameDataManager::Instance().Coin());
    TarnMessenger::AddEvent("UpdatePlayerCoin", this, &TableStartUp::UpdateCoin);
}

void TableStartUp::OnDestroy() {
    // Takes the same name, object and method as AddEvent in Start; left subscribed, the messenger
    // could call a destroyed component.
    TarnMessenger::RemoveEvent("UpdatePlayerCoin", this, &TableStartUp::UpdateCoin);
    GameDataManager& data = GameDataManager::Instance();
    data.SavePlayerData();
    data.SaveStatisticData();
}

void TableStartUp::UpdateCoin(std::int64_t coin) {
    _playerCoin->SetText(Utilities::ConvertCoin(coin));
}

void TableStartUp::OnLeaveButtonClick() {
    // A second tap during the transition would credit the stake again: with a balance of 900 and
    // 100 staked, leaving gives 1000, twice would give 1100.
    if (_leaving) return;
    _leaving = true;
    LevelManager::Default().ExitLevel();
    TarnFramework::Sound::TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    TransitionOut([this] {
        GameDataManager& data = GameDataManager::Instance();
        const std::int64_t bet = _mainGameUI->GetAllCoinBet();
        Engine::Log::Info("Coin Bet: " + std::to_string(bet) +
                          " -- Player Coin: " + std::to_string(data.Coin()));
        // Credited before the next scene is loaded, so the save in OnDestroy includes the returned
        // stake.
        data.AddCoin(bet);
        // Until the menu exists the table is its own way back: it opens afresh.
        const char* next = Engine::SceneLoader::SceneExists(Constant::SceneName::MenuScene)
                               ? Constant::SceneName::MenuScene
                               : Constant::SceneName::GameScene;
        Engine::SceneManager::LoadScene(next);
    });
}

BJ_REGISTER_COMPONENT(TableStartUp);
