/*
 * Turns raw pointer positions into handler calls and answers hit queries against the node trees.
 * Each query clears the shared draw order, lets the build callback fill it again and searches its
 * passes from last to first, so a hit reflects the trees as they are at that moment. The down,
 * move and up calls go through Track, which refreshes the event data, and then pick handler nodes
 * by walking up from the hit. The press and drag owners are held as references between calls,
 * because nodes can be destroyed in the meantime.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/Canvas.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/Lifetimes.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {

EventSystem* _current = nullptr;

// Climbs from the hit towards the root and stops at the first node with a usable handler. A
// disabled handler does not stop the climb, so an ancestor can take the event instead. A null
// start yields null, which lets callers pass a missed raycast straight in.
template <class Handler>
Node* FindHandlerNode(Node* from) {
    for (Node* node = from; node; node = node->Parent())
        for (auto& component : node->Components())
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return node;
    return nullptr;
}

// Calls every enabled handler of the node. Handlers may destroy nodes and components, so
// each is looked up again through its liveness handle before it is called.
template <class Handler, class Call>
void Execute(Node* node, Call call) {
    if (!node) return;
    // The targets are gathered before the first call because a handler may change the component
    // list being walked. The raw handler pointer is used only after its paired reference has been
    // checked.
    std::vector<std::pair<Ref<Component>, Handler*>> targets;
    for (auto& component : node->Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get());
            handler && component->IsActiveAndEnabled())
            targets.emplace_back(Ref<Component>(component.get()), handler);
    for (auto& [alive, handler] : targets)
        if (alive && alive->IsActiveAndEnabled()) call(*handler);
}

// Only the component's own flag is asked, since both walks check ActiveSelf on each node they
// enter before they get here.
bool IsTarget(const Node& node) {
    for (auto& component : node.Components())
        if (auto* target = dynamic_cast<const IRaycastTarget*>(component.get());
            target && component->Enabled() && target->IsRaycastTarget())
            return true;
    return false;
}

bool FiltersLetThrough(const Node& node, Vector2 screenPoint) {
    for (auto& component : node.Components())
        if (auto* filter = dynamic_cast<const IRaycastFilter*>(component.get());
            filter && component->Enabled() && !filter->IsRaycastLocationValid(screenPoint))
            return false;
    return true;
}

// A pass can start at a node deep in a tree, and RaycastPass asks filters only from that node
// down. This covers the ancestors, so a mask higher up still blocks the pass.
bool FiltersAboveLetThrough(const Node& node, Vector2 screenPoint) {
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (!FiltersLetThrough(*above, screenPoint)) return false;
    return true;
}

// Walks a pass backwards, last child first and the node itself after its children: the first
// hit is the top-most.
Node* RaycastPass(const DrawOrder& order, Node& node, Vector2 screenPoint) {
    // A rejecting filter ends the search for the whole subtree, not just for this node.
    if (!node.ActiveSelf() || node.IsDestroyed() || !FiltersLetThrough(node, screenPoint)) return nullptr;
    const auto& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (!order.IsCut(**child))
            if (Node* hit = RaycastPass(order, **child, screenPoint)) return hit;
    if (IsTarget(node) && RectTransformUtility::RectangleContainsScreenPoint(node, screenPoint)) return &node;
    return nullptr;
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Projects p on the line through a and b and clamps the result to the segment; a zero-length
// segment counts as the point a. For p (5,3), a (0,0) and b (4,0), t is 20/16 = 1.25, clamped to
// 1, so the distance is measured to (4,0).
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    float t = lengthSquared > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return Distance(p, a + ab * t);
}

// The rectangle's corners in canvas units, in order round it: the circle meets the rectangle
// when its centre lies inside or an edge comes within the radius.
bool RectangleMeetsCircle(const Node& node, Vector2 centre, float radius) {
    Rect r = node.LocalRect();
    Vector2 corners[4] = {node.LocalToWorld({r.x, r.y}), node.LocalToWorld({r.x + r.width, r.y}),
                          node.LocalToWorld({r.x + r.width, r.y + r.height}),
                          node.LocalToWorld({r.x, r.y + r.height})};
    bool inside = true;
    // The sign of the first non-zero cross product fixes which side counts as inside, so a
    // mirrored node, whose corners run the other way round, works too. For a square from (0,0) to
    // (4,4) and centre (2,2), each edge gives 8, so the centre is inside; centre (6,2) gives 8 and
    // then -8, so it is outside.
    float turn = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = corners[i], b = corners[(i + 1) % 4];
        if (DistanceToSegment(centre, a, b) <= radius) return true;
        float cross = (b.x - a.x) * (centre.y - a.y) - (b.y - a.y) * (centre.x - a.x);
        if (turn == 0) turn = cross;
        if (cross * turn < 0) inside = false;
    }
    // If each cross product is zero the rectangle has collapsed and has no inside; only the edge
    // distances can then report a hit.
    return inside && turn != 0;
}

Node* OverlapPass(const DrawOrder& order, Node& node, Vector2 centre, float radius) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
    const auto& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (!order.IsCut(**child))
            if (Node* hit = OverlapPass(order, **child, centre, radius)) return hit;
    if (IsTarget(node) && RectangleMeetsCircle(node, centre, radius)) return &node;
    return nullptr;
}

}  // namespace

EventSystem::EventSystem(std::function<void(DrawOrder&)> build)
    : _build(std::move(build)), _previousCurrent(_current) {
    _current = this;
}

EventSystem::~EventSystem() {
    // When another instance has become current since, it stays installed.
    if (_current == this) _current = _previousCurrent;
}

EventSystem* EventSystem::Current() {
    return _current;
}

Node* EventSystem::Raycast(Vector2 screenPoint) const {
    _order.Clear();
    _build(_order);
    const auto& passes = _order.Passes();
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        // Ancestor filters are asked once per pass; a refusal skips that pass, and the ones
        // beneath it are still searched.
        if (!FiltersAboveLetThrough(*pass->node, screenPoint)) continue;
        if (Node* hit = RaycastPass(_order, *pass->node, screenPoint)) return hit;
    }
    return nullptr;
}

Node* EventSystem::OverlapCircle(Vector2 canvasCentre, float radius) const {
    _order.Clear();
    _build(_order);
    const auto& passes = _order.Passes();
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass)
        if (Node* hit = OverlapPass(_order, *pass->node, canvasCentre, radius)) return hit;
    return nullptr;
}

Node* EventSystem::ClickTargetAt(Vector2 screenPoint) const {
    return FindHandlerNode<IPointerClickHandler>(Raycast(screenPoint));
}

bool EventSystem::IsPointerOverUI() const {
    // Casts again from the stored position, so the answer follows changes in the trees even while
    // the pointer rests. Before the first event there is no position to judge.
    return _known && Raycast(_data.position) != nullptr;
}

void EventSystem::Track(Vector2 screenPoint) {
    // The delta needs the old position, so it is taken before the overwrite. The first event has
    // nothing to compare with and gets zero.
    _data.delta = _known ? screenPoint - _data.position : Vector2{};
    _data.position = screenPoint;
    _data.canvasPosition = Canvas::ScreenToCanvasPoint(screenPoint);
    _known = true;
    _data.pointerCurrentRaycast = Raycast(screenPoint);
    _data.pointerPress = _press.Get();
    _data.pointerDrag = _drag.Get();
}

void EventSystem::PointerDown(Vector2 screenPoint) {
    Lifetimes::HookScope scope;
    if (_pressed) PointerUp(_data.position);  // a second press without a release: end the first
    _press = nullptr;
    _drag = nullptr;
    Track(screenPoint);
    // A finger can land far from where the last one lifted; that jump is not a movement.
    _data.delta = {};
    _data.pressPosition = screenPoint;
    _data.dragging = false;
    _data.eligibleForClick = true;
    _pressed = true;
    ++_presses;

    Node* hit = _data.pointerCurrentRaycast;
    Node* downNode = FindHandlerNode<IPointerDownHandler>(hit);
    // Without a down handler the nearest click handler owns the press, so it can still get its
    // pointer-up and click. The drag handler is looked up separately and may sit on another node.
    _press = downNode ? downNode : FindHandlerNode<IPointerClickHandler>(hit);
    _drag = FindHandlerNode<IDragHandler>(hit);
    _data.pointerPress = _press.Get();
    _data.pointerDrag = _drag.Get();
    Execute<IPointerDownHandler>(downNode, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    Lifetimes::HookScope scope;
    Track(screenPoint);
    if (!_pressed) return;
    // The move that crosses the threshold sends begin-drag and then drag, both with the same event
    // data.
    BeginDragIfFar();
    if (_data.dragging) Execute<IDragHandler>(_drag.Get(), [&](IDragHandler& h) { h.OnDrag(_data); });
}

// A distance equal to the threshold already starts the drag: from (100,100) to (106,108) is
// exactly 10 pixels. Without a drag handler the press stays eligible for a click however far the
// pointer travels.
void EventSystem::BeginDragIfFar() {
    if (_data.dragging || !_drag || Distance(_data.position, _data.pressPosition) < DragThresholdPixels)
        return;
    _data.dragging = true;
    _data.eligibleForClick = false;
    Execute<IBeginDragHandler>(_drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
    if (_press && _press.Get() != _drag.Get()) {
        Execute<IPointerUpHandler>(_press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        // Clearing the owner keeps PointerUp from sending it a second pointer-up.
        _press = nullptr;
        _data.pointerPress = nullptr;
    }
}

void EventSystem::PointerUp(Vector2 screenPoint) {
    Lifetimes::HookScope scope;
    if (!_pressed) {
        Track(screenPoint);
        return;
    }
    // A release at a new position is routed as a move first, so it can still start or advance a
    // drag.
    if (!_known || _data.position != screenPoint) PointerMove(screenPoint);
    // Casts again because the move's handlers may have changed the trees; the release itself
    // therefore carries a zero delta.
    Track(screenPoint);
    _pressed = false;
    Node* press = _press.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    Node* clickNode = FindHandlerNode<IPointerClickHandler>(_data.pointerCurrentRaycast);
    // The owner is checked again after its pointer-up handlers ran, as they may have destroyed it.
    if (_data.eligibleForClick && press && _press && clickNode == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    if (_data.dragging)
        Execute<IEndDragHandler>(_drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    // The state is reset only after the last handler, so end-drag still sees the dragging flag and
    // the drag node.
    _data.dragging = false;
    _data.eligibleForClick = false;
    _press = nullptr;
    _drag = nullptr;
    _data.pointerPress = nullptr;
    _data.pointerDrag = nullptr;
}

}  // namespace Engine
