#pragma once

#include <cstdint>

#include "menus/menu/MenuUIButton.h"

namespace Engine {
class Image;
class Label;
class Node;
}  // namespace Engine

// One table of the table list: its stakes, a white cover that greys it out at the side, a
// highlight while centred, and a lock (`AllowTouch`) when the player cannot afford it.
//
// Layout: as MenuUIButton, plus references "_content" (stakes text), "_disable" (the cover),
// "_select" (the highlight).
class TableUIButton : public MenuUIButton {
public:
    bool AllowTouch = true;

    void BindReferences(Engine::SceneReferences& references) override;

    // The stakes text: "Buy-in: \t<min>\nMax bet: \t<max>", amounts grouped by dots. Min is the
    // balance needed to sit, Max the limit on the main bet: the words say so.
    void UpdateData(std::int64_t min, std::int64_t max);
    void SetState(State state, bool hasEffect) override;
    void OnPointerClick() override;

private:
    Engine::Label* _content = nullptr;
    Engine::Image* _disable = nullptr;
    Engine::Node* _select = nullptr;
};
