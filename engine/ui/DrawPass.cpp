/*
 * Draws the passes of a DrawOrder, leaving out what the last graphic that covers the whole
 * viewport would hide. LastCover first walks the nodes with a CoverCheck, which puts down no
 * pixels, and returns that graphic or null. Draw then walks again with the painter: while `cover`
 * is not null nothing is rendered, and DrawNode sets it to null on reaching that graphic, so
 * drawing starts there. The first walk must only pick a graphic the second is sure to reach;
 * otherwise everything would stay undrawn.
 */
#include "engine/ui/DrawPass.h"

#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoverCheck.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {

void DrawPass::Draw(Painter& painter, const DrawOrder& order) {
    const Placement canvas{Node::CanvasRect(), {0, 0}, {1, 0}, {0, 1}};
    const Graphic* cover = LastCover(order);
    for (const DrawOrder::Pass& pass : order.Passes()) {
        if (pass.fillsCanvas && !cover) {
            painter.SetOpacity(1);
            painter.DrawSprite(canvas, nullptr, pass.camera->backgroundColor, {});
        }
        DrawBelowAncestors(painter, order, *pass.node, cover);
    }
}

const Graphic* DrawPass::LastCover(const DrawOrder& order) {
    CoverCheck check;
    const Graphic* cover = nullptr;
    for (const DrawOrder::Pass& pass : order.Passes()) {
        float alpha = 1;
        bool clipped = false;
        for (const Node* parent = pass.node->Parent(); parent; parent = parent->Parent()) {
            if (auto* group = parent->GetComponent<CanvasGroup>(); group && group->Enabled())
                alpha *= group->alpha;
            if (auto* mask = parent->GetComponent<RectMask>(); mask && mask->Enabled()) clipped = true;
        }
        // A clipped pass cannot supply the cover: its clip may hide part of the graphic, or the
        // painter may refuse the clip and the graphic is not reached.
        if (!clipped) FindCover(check, order, *pass.node, alpha, cover);
    }
    return cover;
}

void DrawPass::FindCover(CoverCheck& check, const DrawOrder& order, const Node& node, float alpha,
                         const Graphic*& cover) {
    // The same nodes as DrawNode walks, but none inside a mask: only what the walk surely draws.
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Enabled()) alpha *= group->alpha;
    if (alpha <= 0) return;
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled()) return;
    std::optional<Placement> placement;
    for (auto& component : node.Components())
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->Enabled()) {
            if (!placement) placement = PlacementOf(node);
            // Starts afresh for each graphic, since one has to cover the viewport alone.
            check.Begin(alpha);
            graphic->Render(check, *placement);
            // A later find replaces an earlier one, so the last in drawing order wins.
            if (check.Covered()) cover = graphic;
        }
    for (auto& child : node.Children())
        if (!order.IsCut(*child)) FindCover(check, order, *child, alpha, cover);
}

// A pass can start deep in the tree, so the opacity and clips of its ancestors are gathered here,
// from the root down, before its own node is drawn.
void DrawPass::DrawBelowAncestors(Painter& painter, const DrawOrder& order, const Node& node,
                                  const Graphic*& cover) {
    std::vector<const Node*> above;  // nearest first; empty (and never allocated) for a root
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) above.push_back(parent);
    float alpha = 1;
    int clips = 0;
    bool shows = true;
    for (auto ancestor = above.rbegin(); ancestor != above.rend() && shows; ++ancestor) {
        if (auto* group = (*ancestor)->GetComponent<CanvasGroup>(); group && group->Enabled())
            alpha *= group->alpha;
        if (auto* mask = (*ancestor)->GetComponent<RectMask>(); mask && mask->Enabled()) {
            shows = painter.PushClip(PlacementOf(**ancestor));
            clips += shows ? 1 : 0;
        }
    }
    if (shows) DrawNode(painter, order, node, alpha, cover);
    // Only accepted clips are counted: if the third of three masks is refused, two are popped.
    for (; clips > 0; --clips) painter.PopClip();
}

Placement DrawPass::PlacementOf(const Node& node) {
    Vector2 origin = node.LocalToWorld({0, 0});
    // Subtracting the origin leaves only the axes: if (0, 0) maps to (10, 5) and (1, 0) to (12,
    // 5), axisX is (2, 0).
    return {node.LocalRect(), origin, node.LocalToWorld({1, 0}) - origin, node.LocalToWorld({0, 1}) - origin};
}

void DrawPass::DrawNode(Painter& painter, const DrawOrder& order, const Node& node, float alpha,
                        const Graphic*& cover) {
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
    // Nothing was pushed in this case, so leaving without PopClip keeps the clips balanced.
    if (clipped && !painter.PushClip(placed())) return;  // the mask shows nothing of its subtree
    // Set again on each node, because drawing a sibling's subtree can leave another opacity on the
    // painter.
    painter.SetOpacity(alpha);
    for (auto& component : node.Components())
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->Enabled()) {
            // Cleared through the reference, so the change also reaches the calling levels and the
            // later passes.
            if (graphic == cover) cover = nullptr;  // drawn from here on
            if (!cover) graphic->Render(painter, placed());
        }
    for (auto& child : node.Children())
        if (!order.IsCut(*child)) DrawNode(painter, order, *child, alpha, cover);
    if (clipped) painter.PopClip();
}

}  // namespace Engine
