#pragma once

#include "engine/core/Event.h"
#include "screenkit/BaseDialog.h"

class MainGameUI;
class TextDialog;
class ToggleUI;

// The pause menu: sound and music switches (the settings screen's sliding switch), the last
// hands and the house rules (shown in a text dialog over it), continue, and leave. Leaving the table itself (the question with a hand dealt, the end of level mode)
// is the HUD's action on the same button; this dialog only makes way for it.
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
    void OnHistoryClick();
    void OnRulesClick();

private:
    ToggleUI* _sfxToggle = nullptr;
    ToggleUI* _bgmToggle = nullptr;
    Engine::Button* _continueButton = nullptr;
    Engine::Button* _leaveButton = nullptr;
    Engine::Button* _historyButton = nullptr;
    Engine::Button* _rulesButton = nullptr;
    TextDialog* _textDialog = nullptr;
    MainGameUI* _mainGameUI = nullptr;
    bool _initialized = false;
    Engine::EventToken _sfxListener = 0;
    Engine::EventToken _bgmListener = 0;
};
