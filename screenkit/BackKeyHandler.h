#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}
class BaseDialog;

// The phone's back key on one screen, on the screen's root beside its controller. The dialog on
// top takes it first (BaseDialog::Back); else the first of "_backButtons" that a tap could press
// now is pressed (the screen's back or pause button); else "_lastDialog", when the layout names
// one, asks its question (the main menu's quit question). Nothing happens while the screen
// fades, or while something that is not this screen covers it (a full-screen ad, which takes
// the key itself).
class BackKeyHandler : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void OnBackKey() override;

private:
    // The open dialog drawn on top of this screen, if any.
    BaseDialog* TopDialog() const;
    bool Covered() const;

    std::vector<Engine::Button*> _backButtons;
    BaseDialog* _lastDialog = nullptr;
};
