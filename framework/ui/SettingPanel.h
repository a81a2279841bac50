#pragma once

#include <functional>
#include <string>

#include "framework/ui/BasePanel.h"
#include "framework/ui/SettingActionType.h"

namespace Engine {
class Label;
}

namespace TarnFramework::UI::Setting {

// A pause menu: one sound switch for effects and music together (led by the effects' state in
// the director's sound system) and four actions, reported when the fade-out ends.
// Layout: BasePanel's, references "_title", "_buttonSoundOn", "_buttonSoundOff" (both OnSound)
// and, optional, "_buttonTutorial", "_buttonReplay", "_buttonMainMenu", "_buttonResume".
class SettingPanel final : public BasePanel {
public:
    using ActionCallback = std::function<void(SettingActionType action)>;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    void Setup(ActionCallback onAction);
    void SetTitle(const std::string& title);
    void OnSound();
    void OnTutorial() { OnClose(SettingActionType::WATCH_TUTORIAL); }
    void OnReplay() { OnClose(SettingActionType::REPLAY); }
    void OnMainMenu() { OnClose(SettingActionType::MAIN_MENU); }
    void OnResume() { OnClose(SettingActionType::RESUME); }
    void OnClose(SettingActionType actionIndex);

private:
    Engine::Label* _title = nullptr;
    Engine::Node* _buttonSoundOn = nullptr;
    Engine::Node* _buttonSoundOff = nullptr;
    ActionCallback _onAction;
    Engine::Node* _buttonTutorial = nullptr;
    Engine::Node* _buttonReplay = nullptr;
    Engine::Node* _buttonMainMenu = nullptr;
    Engine::Node* _buttonResume = nullptr;
};

}  // namespace TarnFramework::UI::Setting
