#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

// A common opacity and input switch for a subtree.
//   alpha multiplies into every graphic below (nested groups multiply);
//   blocksRaycasts false lets pointer input pass through the subtree to what lies under it;
//   interactable false disables the buttons and toggles below (they still block input).
class CanvasGroup final : public Component, public IRaycastFilter {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    void BindReferences(SceneReferences& references) override;
    bool IsRaycastLocationValid(Vector2) const override { return blocksRaycasts; }

    // Whether every enabled group from `node` up to the root allows interaction.
    static bool GroupsAllowInteraction(const Node& node);
    // Whether every enabled group from `node` up to the root blocks raycasts.
    static bool GroupsBlockRaycasts(const Node& node);
};

}  // namespace Engine
