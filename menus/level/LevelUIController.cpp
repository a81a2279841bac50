#include "menus/level/LevelUIController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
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
}

void LevelUIController::Awake() {
    ResourceManager::Load();
    GameDataManager::Instance().Load();
    _backButton->onClick.AddListener([this] { OnBackClick(); });
}

void LevelUIController::Start() {
    TarnMessenger::AddEvent("CellClick", this, &LevelUIController::OnCellClick);
    TransitionIn();
}

void LevelUIController::OnDestroy() {
    TarnMessenger::RemoveEvent("CellClick", this, &LevelUIController::OnCellClick);
}

void LevelUIController::OnBackClick() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    TransitionOutTo(Constant::SceneName::MenuScene);
}

void LevelUIController::OnCellClick(int levelIndex) {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    LevelManager::Default().EnterLevel(levelIndex);
    GameDataManager::Instance().QuickPlay();
    TransitionOutTo(Constant::SceneName::GameScene);
}

BJ_REGISTER_COMPONENT(LevelUIController);
