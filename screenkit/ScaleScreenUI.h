#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

// What every screen's scaling component does: keeps the screen's edge groups (its top bar, its
// bottom controls, and what lies between them) inside the safe area, by their anchors, once, when
// the scene is created. Each screen names its own component after itself in its layout file.
class ScaleScreenUI : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

private:
    std::vector<Engine::Node*> _safeAreaGroups;
};
