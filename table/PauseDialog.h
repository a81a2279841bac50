#pragma once

#include "engine/ui/UiEvent.h"
#include "table/BaseDialog.h"

namespace Engine {
class Toggle;
}

// The pause menu: sound and music switches, continue, and leave. Leaving the table itself is
// the HUD's action on the same button; this dialog only ends level mode.
class PauseDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void OnDestroy() override;

    void Show(std::function<void()> showComplete = {}) override;
    void OnSoundSwitch(bool isOn);
    void OnMusicSwitch(bool isOn);
    void OnContinueClick();
    void OnLeaveGameClick();

private:
    Engine::Toggle* _sfxToggle = nullptr;
    Engine::Toggle* _bgmToggle = nullptr;
    Engine::Button* _continueButton = nullptr;
    Engine::Button* _leaveButton = nullptr;
    bool _initialized = false;
    Engine::ListenerId _sfxListener = 0;
    Engine::ListenerId _bgmListener = 0;
};
