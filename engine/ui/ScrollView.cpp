/*
 * Moves a content node under a viewport by dragging, by gliding and by normalized position. All
 * three go through MoveContent, which applies an offset and then pushes the content back until it
 * covers the viewport. A drag records its starting points in OnBeginDrag, and OnDrag places the
 * content from them. Update estimates the velocity while the drag lasts and spends it as a glide
 * afterwards, so it has to run every frame.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerEventData.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"

namespace Engine {

BJ_REGISTER_COMPONENT(ScrollView);

namespace {
// Below this speed (canvas units per second) a glide stops.
constexpr float _STOP_SPEED = 1.0f;

// How far `inner` must move along one axis so that it covers the viewport span [lo, hi]
// (or, when shorter than it, so that its start lines up with the span's start, at `alignEnd`
// when that end is the one to keep).
float CoverOffset(float innerLo, float innerHi, float lo, float hi, bool alignEnd) {
    if (innerHi - innerLo <= hi - lo) return alignEnd ? hi - innerHi : lo - innerLo;
    // At most one edge can leave a gap here, since the content is longer than the span. For a span
    // of 0 to 100, content at 20 to 320 returns -20, and content at -230 to 70 returns 30.
    if (innerLo > lo) return lo - innerLo;
    if (innerHi < hi) return hi - innerHi;
    return 0;
}
}  // namespace

Rect ScrollView::ContentBounds() const {
    Node* content = _content.Get();
    Node* viewport = GetNode();
    if (!content || !viewport) return {};
    Rect local = content->LocalRect();
    Vector2 corners[4] = {{local.x, local.y},
                          {local.x + local.width, local.y},
                          {local.x, local.y + local.height},
                          {local.x + local.width, local.y + local.height}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        // All four corners are mapped because a rotated content node can have any of them
        // outermost; the result is the box around them along the viewport's axes.
        Vector2 p = viewport->WorldToLocal(content->LocalToWorld(corners[i]));
        minX = i == 0 ? p.x : std::min(minX, p.x);
        maxX = i == 0 ? p.x : std::max(maxX, p.x);
        minY = i == 0 ? p.y : std::min(minY, p.y);
        maxY = i == 0 ? p.y : std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vector2 ScrollView::MoveContent(Vector2 offset) {
    Node* content = _content.Get();
    if (!content) return {};
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    // The offset is applied in full first, and the bounds are then measured at the new place to
    // find the correction. It can be added to the local position because the content is a child of
    // the viewport.
    content->localPosition = content->localPosition + Vector3{offset.x, offset.y, 0};
    Rect bounds = ContentBounds();
    Rect view = GetNode()->LocalRect();
    // Content shorter than the viewport stays at the left and at the top.
    Vector2 push{CoverOffset(bounds.x, bounds.x + bounds.width, view.x, view.x + view.width, false),
                 CoverOffset(bounds.y, bounds.y + bounds.height, view.y, view.y + view.height, true)};
    // A locked axis is not corrected either, so content placed out of bounds there stays where it
    // is.
    if (!horizontal) push.x = 0;
    if (!vertical) push.y = 0;
    content->localPosition = content->localPosition + Vector3{push.x, push.y, 0};
    return push;
}

Vector2 ScrollView::NormalizedPosition() const {
    Rect bounds = ContentBounds();
    Rect view = GetNode() ? GetNode()->LocalRect() : Rect{};
    auto axis = [](float contentLo, float contentSize, float viewLo, float viewSize) {
        float room = contentSize - viewSize;
        // With content from -50, 300 long, and a viewport from 0, 100 long, the room is 200 and
        // the result 50 / 200 = 0.25. Content that fits has no room and reports 0, which also
        // avoids dividing by zero.
        return room <= 0 ? 0.0f : std::clamp((viewLo - contentLo) / room, 0.0f, 1.0f);
    };
    return {axis(bounds.x, bounds.width, view.x, view.width),
            axis(bounds.y, bounds.height, view.y, view.height)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    Rect bounds = ContentBounds();
    Rect view = GetNode() ? GetNode()->LocalRect() : Rect{};
    auto target = [](float n, float contentSize, float viewLo, float viewSize) {
        // Gives the place where the content's low edge belongs: 0.25 with a room of 200 and a
        // viewport at 0 gives -50.
        return viewLo - std::clamp(n, 0.0f, 1.0f) * std::max(contentSize - viewSize, 0.0f);
    };
    MoveContent({target(position.x, bounds.width, view.x, view.width) - bounds.x,
                 target(position.y, bounds.height, view.y, view.height) - bounds.y});
}

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
    Node* content = _content.Get();
    if (!content) return;
    Vector2 local;
    // From where the finger went down, so the content follows it exactly, drag threshold included.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*GetNode(), eventData.pressPosition, local))
        return;
    _dragging = true;
    _velocity = {};
    _pointerStart = local;
    // Pointer and content starts are kept as a pair, since OnDrag adds the pointer's whole travel
    // to this position.
    _contentStart = content->localPosition;
    _previousContentPos = content->localPosition;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
    Node* content = _content.Get();
    Vector2 local;
    if (!_dragging || !content ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*GetNode(), eventData.position, local))
        return;
    // Working from the start rather than from the last event means that a finger dragged past an
    // edge must come back the same distance before the content moves again.
    Vector3 target = _contentStart + Vector3{local.x - _pointerStart.x, local.y - _pointerStart.y, 0};
    Vector3 now = content->localPosition;
    MoveContent({target.x - now.x, target.y - now.y});
}

void ScrollView::OnEndDrag(PointerEventData&) {
    _dragging = false;
    // With inertia the last estimate stays in place, and the next Update begins the glide with it.
    if (!inertia) _velocity = {};
}

void ScrollView::Update(float deltaSeconds) {
    Node* content = _content.Get();
    if (!content || deltaSeconds <= 0) return;
    if (_dragging) {
        // A smoothed estimate of the finger's speed, taken over as the glide's start speed.
        Vector3 moved = content->localPosition - _previousContentPos;
        Vector2 speed{moved.x / deltaSeconds, moved.y / deltaSeconds};
        // A frame of 0.02 s takes over 0.2 of the new speed; from 0.1 s upwards the new speed
        // replaces the old one entirely.
        float blend = std::min(1.0f, deltaSeconds * 10.0f);
        _velocity = _velocity + (speed - _velocity) * blend;
    } else if (inertia && (_velocity.x != 0 || _velocity.y != 0)) {
        // The power makes the slowing independent of the frame rate: at a rate of 0.135, one
        // second keeps 0.135 of the speed, whether in one step or many.
        float keep = std::pow(decelerationRate, deltaSeconds);
        Vector2 push = MoveContent(_velocity * deltaSeconds);
        _velocity = _velocity * keep;
        // Hitting an edge ends the glide on that axis.
        if (push.x != 0 || std::abs(_velocity.x) < _STOP_SPEED) _velocity.x = 0;
        if (push.y != 0 || std::abs(_velocity.y) < _STOP_SPEED) _velocity.y = 0;
    }
    // Recorded after any glide step, so the next frame's difference holds only later movement.
    _previousContentPos = content->localPosition;
}

void ScrollView::BindReferences(SceneReferences& references) {
    references.Bind("horizontal", horizontal);
    references.Bind("vertical", vertical);
    references.Bind("inertia", inertia);
    references.Bind("decelerationRate", decelerationRate);
    references.Bind("content", _content);
}

}  // namespace Engine
