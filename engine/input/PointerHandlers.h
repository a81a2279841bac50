#pragma once

#include "engine/math/Vector.h"

namespace Engine {

struct PointerEventData;

// Interfaces a component implements to receive pointer events. An event goes to the
// top-most raycast target under the pointer and from there up to the nearest node (itself
// included) that has a component implementing the interface; every such component on that
// node receives it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// Sent to the node that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A press and release on the same handler without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Every move of the pointer once the press became a drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// What the pointer hits. Graphics with raycastTarget set, buttons and toggles are targets.
class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;
    virtual bool IsRaycastTarget() const = 0;
};

// Decides for its node and everything below it whether the pointer reaches them at a screen
// point: a group that lets touches through, a mask that clips them to its rectangle. Only
// enabled filters count.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace Engine
