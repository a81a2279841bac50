#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
class Node;
}  // namespace Engine

namespace TarnFramework::UI {
class SnapScrollView;
}

namespace Gallery {

// The gallery's page of the snap scroll view: numbers each page 1 to n on its "Number" Label,
// shows "page / count" on "_pageInfo", and turns pages with "_next" and "_previous"; "_reload"
// rebuilds the view with three pages from the first. Layout refs: "_view", "_next",
// "_previous", "_reload" (Buttons), "_pageInfo".
class GalleryScrollPage final : public Engine::Component {
public:
    static constexpr int ReloadPages = 3;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;

private:
    static void Number(int index, Engine::Node* page);
    void ShowPage(int index, int count);

    TarnFramework::UI::SnapScrollView* _view = nullptr;
    Engine::Button* _next = nullptr;
    Engine::Button* _previous = nullptr;
    Engine::Button* _reload = nullptr;
    Engine::Label* _pageInfo = nullptr;
};

}  // namespace Gallery
