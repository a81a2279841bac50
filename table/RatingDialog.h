#pragma once

#include "screenkit/BaseDialog.h"

namespace Engine {
class Label;
}

// The rate-the-game question, opened by the HUD on "ShowRating". The answers go to the rating
// manager; neither button plays a sound.
class RatingDialog : public BaseDialog {
public:
    static constexpr const char* _QUESTION = "Do you love this game? Rate now!";

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    void Show(std::function<void()> showComplete = {}) override;
    void OnYesClick();
    void OnNoClick();

private:
    Engine::Label* _content = nullptr;
    Engine::Button* _yesButton = nullptr;
    Engine::Button* _noButton = nullptr;
};
