#pragma once

#include <string>

#include "engine/scene/Component.h"

class TextDialog;

// A button of the menus that opens a text dialog on one page: "HouseRules" (what the limits of
// any table mean) or "LastHands" (the last hands, read from the data folder as they are now).
//
// Layout: on a node with a Button; field "page"; reference "_textDialog".
class TextPageButton : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    void Open();

private:
    std::string _page;
    TextDialog* _textDialog = nullptr;
};
