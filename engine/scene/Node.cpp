/*
 * Keeps a tree of nodes and components and works out where a node lies on the canvas. Ownership
 * runs downwards through unique_ptrs, while _parent points back up and the scene is stored on the
 * root alone, so scene and activity are found by climbing. Edits that change a node's parent or
 * activity first set the links and flags, then call RefreshHooks to bring the components' hooks in
 * line. Geometry is computed on demand from the anchors, pivot and local values: ToParent and
 * FromParent cross one level, and the world functions chain them. Nothing is cached, so the public
 * transform fields can be written directly.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/display/Canvas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetimes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"

namespace Engine {

namespace {

// Turns counter-clockwise with y up: (1, 0) by 90 degrees gives about (0, 1). Zero degrees returns
// the point untouched, with no rounding from the trigonometry.
Vector2 Rotated(Vector2 p, float degrees) {
    if (degrees == 0) return p;
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A zero scale has no inverse; answering 0 makes FromParent collapse that axis onto the pivot
// instead of spreading infinities or NaNs.
float SafeInverse(float scale) {
    return scale != 0 ? 1.0f / scale : 0.0f;
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Rect Node::CanvasRect() {
    Vector2 canvas = Canvas::Size();
    return {0, 0, canvas.x, canvas.y};
}

std::string Node::Path() const {
    std::string path = _name;
    for (const Node* n = _parent; n; n = n->_parent) path = n->_name + "/" + path;
    return path;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_activeSelf) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshHooks();
}

// Climbs to the root because _scene is null on nodes below it. The result is null for a tree that
// no scene holds.
Scene* Node::OwnerScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

bool Node::InLiveScene() const {
    Scene* scene = OwnerScene();
    return scene && scene->IsLoaded();
}

void Node::SetOwnerScene(Scene* scene) {
    _scene = scene;
}

Node* Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

// Takes ownership and runs the hooks last, once the parent link is in place, since RefreshHooks
// climbs that link to learn whether the subtree is active and live. A null child is ignored.
Node* Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    // Starts at this node itself, so both a node given to itself and an ancestor given to its
    // descendant are caught before a cycle could make the climbing loops endless.
    for (const Node* n = this; n; n = n->_parent)
        if (n == child.get())
            throw std::logic_error("Node '" + child->Path() + "' cannot become its own child");
    Node* added = child.get();
    added->_parent = this;
    added->_scene = nullptr;
    _children.push_back(std::move(child));
    added->RefreshHooks();
    return added;
}

// Hands ownership to the caller without running hooks; SetParent refreshes them once the node has
// its new place. Null means that neither a parent nor a scene owned the node.
std::unique_ptr<Node> Node::Detach() {
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        // Ownership must leave the vector before the erase, which would otherwise free this node
        // while its own method is running.
        std::unique_ptr<Node> detached = std::move(*it);
        siblings.erase(it);
        _parent = nullptr;
        return detached;
    }
    if (_scene) return _scene->DetachRoot(this);
    return nullptr;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
    // Already in place. A node with neither parent nor scene gets past this test when given null,
    // and is turned down below when Detach finds no owner.
    if (newParent == _parent && (newParent || _scene)) return;
    for (const Node* n = newParent; n; n = n->_parent)
        if (n == this) {
            Log::Error("Node '" + Path() + "' cannot be moved under its own descendant");
            return;
        }
    // Scene, position and rotation are read while the old links still stand, because Detach cuts
    // the chain they are computed from.
    Scene* scene = OwnerScene();
    Vector3 world = Position();
    float worldRotation = WorldRotation();
    std::unique_ptr<Node> self = Detach();
    if (!self) {
        Log::Error("Node '" + Path() + "' is not owned by a parent or a scene and cannot be moved");
        return;
    }
    if (newParent) {
        self->_parent = newParent;
        newParent->_children.push_back(std::move(self));
    } else if (scene) {
        _parent = nullptr;
        _scene = scene;
        scene->_roots.push_back(std::move(self));
    } else {
        throw std::logic_error("Node '" + _name + "' has no scene to become a root of");
    }
    if (keepWorldPosition) {
        // Makes up for the new chain's rotation: a node at 90 degrees in the world, moved under a
        // parent at 30, first reads 120, so -30 is added and its local rotation becomes 60. Scale
        // is not compensated.
        localRotation += worldRotation - WorldRotation();
        SetPosition(world);
    }
    RefreshHooks();
}

int Node::SiblingIndex() const {
    // A node without an owner searches its own children, where it cannot be, and so ends at 0.
    const auto& siblings = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* siblings = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!siblings) return;
    int from = SiblingIndex();
    // Out-of-range indices go to the nearest end, which is what lets SetAsLastSibling pass a huge
    // number.
    int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    std::unique_ptr<Node> self = std::move((*siblings)[from]);
    siblings->erase(siblings->begin() + from);
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    siblings->insert(siblings->begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Takes one name per step: "Panel/Button" yields "Panel" and leaves "Button". An empty path gives
// this node itself. Among siblings of the same name the first one not destroyed is followed, with
// no return to the others if the rest of the path fails below it.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        std::string_view name = path.substr(0, path.find('/'));
        path = name.size() < path.size() ? path.substr(name.size() + 1) : std::string_view{};
        const Node* next = nullptr;
        for (auto& child : current->_children)
            if (child->_name == name && !child->_destroyed) {
                next = child.get();
                break;
            }
        current = next;
    }
    return const_cast<Node*>(current);
}

// --- Components and hooks ---

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* added = component.get();
    added->_node = this;
    // CopyTree recreates components by this name, so it is filled in at attachment when still
    // empty.
    if (added->_typeName.empty()) added->_typeName = ComponentRegistry::NameOf(*added);
    // A component added to a node already marked destroyed shares its fate at once: handles to it
    // read as gone and no hook runs.
    if (_destroyed) {
        added->_destroyed = true;
        added->ExpireAliveToken();
    }
    _components.push_back(std::move(component));
    if (InLiveScene() && !_destroyed) {
        Lifetimes::HookScope scope;
        // The enable hook may destroy the very component being added; the handle reveals this, and
        // the caller gets null instead of a pointer to something marked destroyed.
        Ref<Component> alive(added);
        added->RunEnable();
        if (!alive) return nullptr;
    }
    return added;
}

void Node::CollectComponents(std::vector<Ref<Component>>& out) const {
    for (auto& c : _components) out.emplace_back(c.get());
    for (auto& child : _children) child->CollectComponents(out);
}

void Node::RefreshHooks() {
    // Held for the whole walk, so that destruction asked for by a hook waits and does not free a
    // component still running.
    Lifetimes::HookScope scope;
    std::vector<Ref<Component>> components;
    CollectComponents(components);
    // The snapshot guards against hooks that add, move or destroy nodes while this walks.
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        Node* node = c->GetNode();
        // Worked out afresh for each component, since an earlier hook may have moved the node or
        // switched it off.
        bool active = node->ActiveInHierarchy() && node->InLiveScene();
        if (active && c->_enabled)
            c->RunEnable();
        else if (active)
            c->RunAwake();
        else
            c->RunDisable(true);
    }
}

void Node::Destroy() {
    if (_destroyed) return;
    Lifetimes::DestroyNode(*this);
}

// Frees nothing. It marks the whole subtree and expires the tokens, so handles read as null while
// the memory waits for its teardown.
void Node::MarkDestroyed() {
    _destroyed = true;
    ExpireAliveToken();
    for (auto& c : _components) {
        c->_destroyed = true;
        c->ExpireAliveToken();
    }
    for (auto& child : _children) child->MarkDestroyed();
}

// --- Clone ---

std::unique_ptr<Node> Node::CopyTree(std::map<const Object*, Object*>& images) const {
    auto copy = std::make_unique<Node>(_name);
    // Records which copy stands for which original; Clone needs these pairs to redirect
    // references.
    images[this] = copy.get();
    copy->_activeSelf = _activeSelf;
    copy->localPosition = localPosition;
    copy->localScale = localScale;
    copy->localRotation = localRotation;
    copy->size = size;
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    copy->pivot = pivot;
    copy->isCanvas = isCanvas;
    for (auto& c : _components) {
        // Parts marked destroyed may still sit in the tree until their teardown, and must not come
        // back to life in a copy.
        if (c->_destroyed) continue;
        std::string type = c->_typeName.empty() ? ComponentRegistry::NameOf(*c) : c->_typeName;
        std::unique_ptr<Component> twin = ComponentRegistry::Create(type);
        if (!twin) {
            // typeid of a plain reference: through the pointer it would call a function inside typeid.
            const Component& original = *c;
            throw std::logic_error("Cannot clone node '" + Path() + "': its component of type '" +
                                   std::string(typeid(original).name()) + "' is not registered");
        }
        twin->_enabled = c->_enabled;
        twin->_node = copy.get();
        images[c.get()] = twin.get();
        copy->_components.push_back(std::move(twin));
    }
    for (auto& child : _children) {
        if (child->_destroyed) continue;
        auto childCopy = child->CopyTree(images);
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

Node* Node::Clone(Node* parent) const {
    std::map<const Object*, Object*> images;
    std::unique_ptr<Node> copy = CopyTree(images);
    // Binding waits until the whole tree is copied, because a component may refer to a node or
    // component that comes later in it. The finished copy joins a parent or scene only afterwards,
    // so its hooks run with references already applied.
    for (auto& [original, image] : images) {
        auto* source = dynamic_cast<const Component*>(original);
        if (!source) continue;
        SceneReferences captured = SceneReferences::ForCapture();
        const_cast<Component*>(source)->BindReferences(captured);
        SceneReferences applied = SceneReferences::ForApply(captured, &images);
        static_cast<Component*>(image)->BindReferences(applied);
    }
    if (parent) return parent->AddChild(std::move(copy));
    // Without a parent the copy becomes a root of the original's scene, failing that of the active
    // scene, and failing that of a new one.
    Scene* scene = OwnerScene();
    if (!scene) scene = SceneManager::ActiveScene();
    if (!scene) scene = &SceneManager::CreateScene("Untitled");
    return scene->AddRoot(std::move(copy));
}

// --- Transform ---

Vector2 Node::RectSize() const {
    if (!_parent && isCanvas) return Canvas::Size();
    Rect parent = ParentRect();
    return {(anchorMax.x - anchorMin.x) * parent.width + size.x,
            (anchorMax.y - anchorMin.y) * parent.height + size.y};
}

// The pivot is the origin, so a 100 by 40 rectangle with a centred pivot starts at (-50, -20).
Rect Node::LocalRect() const {
    Vector2 s = RectSize();
    Vector2 p = (!_parent && isCanvas) ? Vector2{0.5f, 0.5f} : pivot;
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

Rect Node::ParentRect() const {
    return _parent ? _parent->LocalRect() : CanvasRect();
}

Vector2 Node::PivotInParent() const {
    if (!_parent && isCanvas) {
        Vector2 canvas = Canvas::Size();
        return {canvas.x / 2, canvas.y / 2};
    }
    Rect parent = ParentRect();
    // The reference point is the anchors' span, sampled at the pivot (the anchor point itself when
    // both anchors coincide).
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    // The parent's rectangle starts at its own pivot's offset: with parent.x -400, width 800, ax
    // 0.5 and a local x of 30, the result is -400 + 400 + 30 = 30.
    return {parent.x + ax * parent.width + localPosition.x, parent.y + ay * parent.height + localPosition.y};
}

// Scales, then rotates, then shifts; FromParent undoes these in reverse order, and the two must
// change together. A canvas root skips its own scale and rotation.
Vector2 Node::ToParent(Vector2 local) const {
    if (!_parent && isCanvas) return PivotInParent() + local;
    Vector2 scaled{local.x * localScale.x, local.y * localScale.y};
    return PivotInParent() + Rotated(scaled, localRotation);
}

Vector2 Node::FromParent(Vector2 parentPoint) const {
    if (!_parent && isCanvas) return parentPoint - PivotInParent();
    Vector2 unrotated = Rotated(parentPoint - PivotInParent(), -localRotation);
    return {unrotated.x * SafeInverse(localScale.x), unrotated.y * SafeInverse(localScale.y)};
}

Vector2 Node::LocalToWorld(Vector2 local) const {
    Vector2 p = local;
    for (const Node* n = this; n; n = n->_parent) p = n->ToParent(p);
    return p;
}

// Recursion reaches the root first, so the point is converted from the outermost level inwards,
// the reverse of LocalToWorld.
Vector2 Node::WorldToLocal(Vector2 world) const {
    Vector2 p = _parent ? _parent->WorldToLocal(world) : world;
    return FromParent(p);
}

float Node::WorldRotation() const {
    float total = 0;
    // A canvas root's rotation is left out because ToParent ignores it too; LossyScale skips its
    // scale for the same reason.
    for (const Node* n = this; n; n = n->_parent)
        if (n->_parent || !n->isCanvas) total += n->localRotation;
    return total;
}

Vector3 Node::Position() const {
    Vector2 p = LocalToWorld({0, 0});
    float z = 0;
    // Depth simply adds up along the chain, untouched by scale or rotation.
    for (const Node* n = this; n; n = n->_parent) z += n->localPosition.z;
    return {p.x, p.y, z};
}

void Node::SetPosition(Vector3 world) {
    if (!_parent && isCanvas) return;
    Vector2 inParent = _parent ? _parent->WorldToLocal({world.x, world.y}) : Vector2{world.x, world.y};
    // Taking localPosition away from the pivot leaves the anchor reference point. With the pivot
    // at 50 and a local x of 30 that point is 20, so a target of 130 in the parent needs a local x
    // of 110.
    Vector2 offset = inParent - (PivotInParent() - Vector2{localPosition.x, localPosition.y});
    float parentZ = _parent ? _parent->Position().z : 0;
    localPosition = {offset.x, offset.y, world.z - parentZ};
}

Vector3 Node::LossyScale() const {
    Vector3 s{1, 1, 1};
    for (const Node* n = this; n; n = n->_parent)
        if (n->_parent || !n->isCanvas)
            s = {s.x * n->localScale.x, s.y * n->localScale.y, s.z * n->localScale.z};
    return s;
}

}  // namespace Engine
