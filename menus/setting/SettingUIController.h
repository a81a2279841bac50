#pragma once

#include "engine/core/Event.h"
#include "screenkit/SceneBase.h"

namespace Engine {
class Button;
}
class ToggleUI;

// The settings screen: a sound-effects switch and a music switch, each saved by the sound
// player when its slide ends, and a back button to the menu.
//
// Layout: as SceneBase, plus references "_sfxToggle", "_bgmToggle", "_backButton".
class SettingUIController : public SceneBase {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnSFXSwitchComplete(bool isOn);
    void OnBGMSwitchComplete(bool isOn);
    void OnBackClick();

private:
    ToggleUI* _sfxToggle = nullptr;
    ToggleUI* _bgmToggle = nullptr;
    Engine::Button* _backButton = nullptr;
    Engine::EventToken _sfxListener = 0;
    Engine::EventToken _bgmListener = 0;
};
