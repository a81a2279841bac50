#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Node;
}  // namespace Engine
class ToggleUI;

// Ties a sliding switch to one on/off choice of the settings store (SwitchSetting): the switch
// shows the stored choice each time it is shown, and a finished slide stores the new one at
// once. An optional "i" button shows and hides a note that explains the choice.
//
// Layout: on the switch's node; field "key" (the choice's key); references "_toggle" and,
// optional, "_infoButton" and "_info" (the note, hidden at first).
class SettingToggle : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnSwitchComplete(bool isOn);

    std::string _key;
    ToggleUI* _toggle = nullptr;
    Engine::Button* _infoButton = nullptr;
    Engine::Node* _info = nullptr;
    Engine::EventToken _listener = 0;
};
