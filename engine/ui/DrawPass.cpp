#include "engine/ui/DrawPass.h"

#include <optional>

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {

void DrawPass::Draw(Painter& painter, const std::vector<Node*>& roots) {
    for (Node* root : roots)
        if (root) DrawNode(painter, *root, 1.0f);
}

Placement DrawPass::PlacementOf(const Node& node) {
    Vector2 origin = node.LocalToWorld({0, 0});
    return {node.LocalRect(), origin, node.LocalToWorld({1, 0}) - origin, node.LocalToWorld({0, 1}) - origin};
}

void DrawPass::DrawNode(Painter& painter, const Node& node, float alpha) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Enabled()) alpha *= group->alpha;
    if (alpha <= 0) return;
    // Worked out once, by the first thing on the node that needs it.
    std::optional<Placement> placement;
    auto placed = [&]() -> const Placement& {
        if (!placement) placement = PlacementOf(node);
        return *placement;
    };
    auto* mask = node.GetComponent<RectMask>();
    bool clipped = mask && mask->Enabled();
    if (clipped && !painter.PushClip(placed())) return;  // the mask shows nothing of its subtree
    painter.SetOpacity(alpha);
    for (auto& component : node.Components())
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->Enabled())
            graphic->Render(painter, placed());
    for (auto& child : node.Children()) DrawNode(painter, *child, alpha);
    if (clipped) painter.PopClip();
}

}  // namespace Engine
