#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

// A short line over whatever screen is open, for what the player must know and cannot act on
// (a save that failed, a screen that would not open). It lets every touch through to the screen
// below and goes away by itself, or with the next screen.
class NoticeOverlay : public Engine::Component {
public:
    static constexpr std::string_view _SCENE_NAME = "NoticeOverlay";
    static constexpr float _TIME_SHOWN = 6.0f;  // seconds of game time a notice stays

    // Shows `text` over the open screens, in place of a notice shown before.
    static void Show(std::string text);

    void BindReferences(Engine::SceneReferences& references) override;
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    // The latest notice, for the overlays still loading.
    static std::string& Pending();
    void Display(std::string text);

    Engine::Label* _text = nullptr;
    float _timeLeft = _TIME_SHOWN;  // seconds
};
