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

void Collect(Engine::Node& node, const Engine::EventSystem& events, Engine::Vector2 screenSize,
             std::vector<TouchTarget>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    const Handlers handlers = HandlersOf(node);
    if (handlers.any && handlers.usable && Engine::CanvasGroup::GroupsAllowInteraction(node)) {
        const Engine::Vector2 centre = Engine::RectTransformUtility::ScreenCenterOf(node);
        const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x < screenSize.x && centre.y < screenSize.y;
        if (onScreen && Receiver(events.Raycast(centre)) == &node) out.push_back({&node, centre, handlers.drag});
    }
    for (const auto& child : node.Children()) Collect(*child, events, screenSize, out);
}

}  // namespace

std::vector<TouchTarget> TouchTargets::Find(const Engine::EventSystem& events, Engine::Vector2 screenSize) {
    std::vector<TouchTarget> targets;
    for (Engine::Node* root : Engine::Application::SceneRoots())
        if (root) Collect(*root, events, screenSize, targets);
    return targets;
}

}  // namespace Soak
