/*
 * Prepares the level screen's data and rules text, then turns a chosen level into a game. Awake
 * loads resources and player data before Start subscribes to the CellClick message and begins the
 * transition in. The message carries a level index to OnCellClick, which sets up the game and
 * leaves for the game scene.
 */
#include "menus/level/LevelUIController.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"
#include "screenkit/ResourceManager.h"
#include "screenkit/SceneName.h"
#include "screenkit/Sound.h"
#include "services/TarnMessenger.h"
#include "services/TarnSound2DPlayer.h"

using TarnFramework::Messenger::TarnMessenger;
using TarnFramework::Sound::TarnSound2DPlayer;

void LevelUIController::BindReferences(Engine::SceneReferences& references) {
    SceneBase::BindReferences(references);
    references.Bind("_backButton", _backButton);
    references.Bind("_rulesText", _rulesText);
}

void LevelUIController::Awake() {
    ResourceManager::Load();
    GameDataManager::Instance().Load();
    // A push gives the stake back, but a level asks for wins: it counts against the player.
    const std::string hands = std::to_string(LevelManager::Default().NumberNeedWin());
    // The same number fills both places: with three wins needed, the text asks for 3 wins before 3
    // losses.
    _rulesText->SetText("Win " + hands + " hands before you lose " + hands +
                        " to pass a level. A push counts as a lost hand.");
    _backButton->onClick.AddListener([this] { OnBackClick(); });
}

void LevelUIController::Start() {
    TarnMessenger::AddEvent("CellClick", this, &LevelUIController::OnCellClick);
    TransitionIn();
}

void LevelUIController::OnDestroy() {
    // Matches the AddEvent in Start, so that no later message calls a destroyed controller.
    TarnMessenger::RemoveEvent("CellClick", this, &LevelUIController::OnCellClick);
}

void LevelUIController::OnBackClick() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    TransitionOutTo(Constant::SceneName::MenuScene);
}

void LevelUIController::OnCellClick(int levelIndex) {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    // The level and the quick-play setup are both set before the transition leads to the game
    // scene.
    LevelManager::Default().EnterLevel(levelIndex);
    GameDataManager::Instance().QuickPlay();
    TransitionOutTo(Constant::SceneName::GameScene);
}

BJ_REGISTER_COMPONENT(LevelUIController);
