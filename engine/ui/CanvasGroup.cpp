/*
 * Settles the input rules of nested groups: each check climbs from the node itself to the root,
 * and a single enabled group that says no decides the answer. A nearer group that says yes cannot
 * overrule it, and a disabled group has no effect.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"

namespace Engine {

BJ_REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::GroupsAllowInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->interactable)
            return false;
    return true;
}

bool CanvasGroup::GroupsBlockRaycasts(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->blocksRaycasts)
            return false;
    return true;
}

void CanvasGroup::BindReferences(SceneReferences& references) {
    references.Bind("alpha", alpha);
    references.Bind("blocksRaycasts", blocksRaycasts);
    references.Bind("interactable", interactable);
}

}  // namespace Engine
