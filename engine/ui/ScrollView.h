#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {

class Node;

// Scrolls a content node inside the viewport (this node's rectangle) by dragging. The
// content is a child of the viewport and is kept covering it: it cannot be dragged past its
// edges. With `inertia` the content glides on after a release, slowing by
// `decelerationRate` per second. Put a RectMask on the same node to clip the content.
// Layout fields: "horizontal", "vertical", "inertia", "decelerationRate"; reference "content".
class ScrollView final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Node* Content() const { return _content.Get(); }
    void SetContent(Node* content) { _content = content; }

    // Canvas units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }

    // 0 at the left / bottom end of the content, 1 at the right / top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Update(float deltaSeconds) override;
    void BindReferences(SceneReferences& references) override;

private:
    // The content's rectangle in the viewport's local space.
    Rect ContentBounds() const;
    // Moves the content by `offset` (viewport units) on the allowed axes and keeps it in bounds;
    // returns how far the bounds pushed it back.
    Vector2 MoveContent(Vector2 offset);

    Ref<Node> _content;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;        // viewport-local
    Vector3 _contentStart;        // content's local position at the drag's start
    Vector3 _previousContentPos;  // for the velocity estimate
};

}  // namespace Engine
