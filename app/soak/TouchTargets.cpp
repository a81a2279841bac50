/*
 * Works out where a finger could act by asking the event system: a point counts only if a raycast
 * there leads back to the expected node. Find walks the active nodes from the scene roots,
 * collecting targets, touch surfaces and drawn nodes in a Walk, then makes a second pass for
 * things drawn on those surfaces. Any uses the same walk but stops at the first target. A Walk
 * lives for one call, and the results hold plain node pointers, good only while those nodes exist.
 */
#include "app/soak/TouchTargets.h"

#include <map>

#include "engine/backend/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Soak {

namespace {

// Sums up the pointer-handling components of one node. With none of them `usable` is still true,
// so `any` has to be tested as well.
struct Handlers {
    bool any = false;
    bool drag = false;
    bool selectable = false;  // a button or toggle
    bool usable = true;       // no disabled button or toggle among them
};

Handlers HandlersOf(const Engine::Node& node) {
    Handlers found;
    for (const auto& component : node.Components()) {
        const Engine::Component* c = component.get();
        if (!c->Enabled() || c->IsDestroyed()) continue;
        const bool click = dynamic_cast<const Engine::IPointerClickHandler*>(c) != nullptr;
        const bool down = dynamic_cast<const Engine::IPointerDownHandler*>(c) != nullptr;
        const bool drag = dynamic_cast<const Engine::IBeginDragHandler*>(c) != nullptr ||
                          dynamic_cast<const Engine::IDragHandler*>(c) != nullptr;
        if (!click && !down && !drag) continue;
        found.any = true;
        found.drag = found.drag || drag;
        if (const auto* selectable = dynamic_cast<const Engine::Selectable*>(c)) {
            found.selectable = true;
            // One disabled button or toggle rules out the whole node, whatever else it handles.
            // `any` stays true, so Receiver still stops here instead of passing the press to a
            // parent.
            if (!selectable->IsInteractable()) found.usable = false;
        }
    }
    return found;
}

// The node that a press at a hit node goes to: the nearest one, from the hit up, that handles
// pointer events.
const Engine::Node* Receiver(const Engine::Node* hit) {
    // A label without handlers inside a button leads to the button; a null hit gives null.
    for (const Engine::Node* node = hit; node; node = node->Parent())
        if (HandlersOf(*node).any) return node;
    return nullptr;
}

bool OnScreen(Engine::Vector2 point, Engine::Vector2 screenSize) {
    // The far edges are outside: on a width of 1080, x = 1079.5 is on the screen and x = 1080 is
    // not.
    return point.x >= 0 && point.y >= 0 && point.x < screenSize.x && point.y < screenSize.y;
}

// Where a touch is tried: the centre first, then the middles of the four quarters (a wide
// surface may have its centre covered by a button of its own).
constexpr float _PROBES[][2] = {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};

struct Walk {
    const Engine::EventSystem& events;
    Engine::Vector2 screenSize;
    bool firstOnly;
    std::vector<TouchTarget> targets;
    std::map<const Engine::Node*, Handlers> surfaces;  // usable targets that are no button
    std::vector<Engine::Node*> drawn;

    void Visit(Engine::Node& node) {
        // Returning skips the whole subtree, so testing ActiveSelf is enough: nodes under an
        // inactive parent are never visited.
        if (!node.ActiveSelf() || node.IsDestroyed() || (firstOnly && !targets.empty())) return;
        if (node.GetComponent<Engine::Graphic>()) drawn.push_back(&node);
        const Handlers handlers = HandlersOf(node);
        if (handlers.any && handlers.usable && Engine::CanvasGroup::GroupsAllowInteraction(node)) {
            for (const auto& probe : _PROBES) {
                const Engine::Vector2 point = TouchTargets::PointIn(node, probe[0], probe[1]);
                if (OnScreen(point, screenSize) && TouchTargets::Reaches(events, node, point)) {
                    targets.push_back({&node, nullptr, point, handlers.drag});
                    if (!handlers.selectable) surfaces[&node] = handlers;
                    // The first probe that works ends the loop, so the walk adds at most one
                    // target per node.
                    break;
                }
            }
        }
        // Children are visited even when the node is no target itself, since a plain panel can
        // hold buttons.
        for (const auto& child : node.Children()) Visit(*child);
    }

    // Runs after the walk because a thing may be visited before the surface that covers it. A
    // layer over three chips can give four targets: itself and one per chip.
    void AddThingsOnSurfaces() {
        if (surfaces.empty()) return;
        for (Engine::Node* thing : drawn) {
            const Engine::Vector2 point = TouchTargets::PointIn(*thing, 0.5f, 0.5f);
            if (!OnScreen(point, screenSize)) continue;
            const Engine::Node* receiver = Receiver(events.Raycast(point));
            auto surface = surfaces.find(receiver);
            // A null receiver is not in the map and is dropped here too. A surface that is itself
            // drawn already has its target from the walk.
            if (surface == surfaces.end() || receiver == thing) continue;
            targets.push_back({const_cast<Engine::Node*>(receiver), thing, point, surface->second.drag});
        }
    }
};

}  // namespace

Engine::Vector2 TouchTargets::PointIn(const Engine::Node& node, float u, float v) {
    const Engine::Rect rect = node.LocalRect();
    // A rectangle with x = -100 and width 200 gives local x = -50 at u = 0.25.
    const Engine::Vector2 world = node.LocalToWorld({rect.x + rect.width * u, rect.y + rect.height * v});
    return Engine::RectTransformUtility::WorldToScreenPoint({world.x, world.y, 0});
}

bool TouchTargets::Reaches(const Engine::EventSystem& events, const Engine::Node& node,
                           Engine::Vector2 screenPoint) {
    return Receiver(events.Raycast(screenPoint)) == &node;
}

std::vector<TouchTarget> TouchTargets::Find(const Engine::EventSystem& events, Engine::Vector2 screenSize) {
    Walk walk{events, screenSize, false, {}, {}, {}};
    for (Engine::Node* root : Engine::Application::SceneRoots())
        if (root) walk.Visit(*root);
    walk.AddThingsOnSurfaces();
    // A member of a local is not moved implicitly on return, so the explicit move avoids a copy.
    return std::move(walk.targets);
}

bool TouchTargets::Any(const Engine::EventSystem& events, Engine::Vector2 screenSize) {
    Walk walk{events, screenSize, true, {}, {}, {}};
    for (Engine::Node* root : Engine::Application::SceneRoots())
        if (root && walk.targets.empty()) walk.Visit(*root);
    // The second pass is not needed: a surface is recorded only together with a target, so with no
    // targets it would add nothing.
    return !walk.targets.empty();
}

}  // namespace Soak
