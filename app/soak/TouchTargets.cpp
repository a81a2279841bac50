#include "app/soak/TouchTargets.h"

#include "engine/backend/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace Soak {

namespace {

struct Handlers {
    bool any = false;
    bool drag = false;
    bool usable = true;  // no disabled button or toggle among them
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
        if (const auto* selectable = dynamic_cast<const Engine::Selectable*>(c); selectable &&
            !selectable->IsInteractable())
            found.usable = false;
    }
    return found;
}

// The node that a press at a hit node goes to: the nearest one, from the hit up, that handles
// pointer events.
const Engine::Node* Receiver(const Engine::Node* hit) {
    for (const Engine::Node* node = hit; node; node = node->Parent())
        if (HandlersOf(*node).any) return node;
    return nullptr;
}

bool OnScreen(Engine::Vector2 point, Engine::Vector2 screenSize) {
    return point.x >= 0 && point.y >= 0 && point.x < screenSize.x && point.y < screenSize.y;
}

// Where a touch is tried: the centre first, then the middles of the four quarters (a wide
// surface may have its centre covered by a button of its own).
constexpr float _PROBES[][2] = {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};

void Collect(Engine::Node& node, const Engine::EventSystem& events, Engine::Vector2 screenSize,
             std::vector<TouchTarget>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    const Handlers handlers = HandlersOf(node);
    if (handlers.any && handlers.usable && Engine::CanvasGroup::GroupsAllowInteraction(node)) {
        for (const auto& probe : _PROBES) {
            const Engine::Vector2 point = TouchTargets::PointIn(node, probe[0], probe[1]);
            if (OnScreen(point, screenSize) && TouchTargets::Reaches(events, node, point)) {
                out.push_back({&node, point, handlers.drag});
                break;
            }
        }
    }
    for (const auto& child : node.Children()) Collect(*child, events, screenSize, out);
}

}  // namespace

Engine::Vector2 TouchTargets::PointIn(const Engine::Node& node, float u, float v) {
    const Engine::Rect rect = node.LocalRect();
    const Engine::Vector2 world = node.LocalToWorld({rect.x + rect.width * u, rect.y + rect.height * v});
    return Engine::RectTransformUtility::WorldToScreenPoint({world.x, world.y, 0});
}

bool TouchTargets::Reaches(const Engine::EventSystem& events, const Engine::Node& node, Engine::Vector2 screenPoint) {
    return Receiver(events.Raycast(screenPoint)) == &node;
}

std::vector<TouchTarget> TouchTargets::Find(const Engine::EventSystem& events, Engine::Vector2 screenSize) {
    std::vector<TouchTarget> targets;
    for (Engine::Node* root : Engine::Application::SceneRoots())
        if (root) Collect(*root, events, screenSize, targets);
    return targets;
}

}  // namespace Soak
