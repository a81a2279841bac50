#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Object.h"

namespace Engine {

class Component;
class Scene;

// A scene object: a name, an active flag, a place in the tree, a transform and components.
//
// Transform: every node is laid out like a UI rectangle on the canvas. `anchorMin`/`anchorMax`
// pick a reference point (or, when they differ, a stretched span) inside the parent's rectangle,
// in 0..1 of the parent's size; `localPosition` offsets this node's pivot from that point;
// `size` is the rectangle's size (added to the stretched span when the anchors differ);
// `pivot` is the point of this node's rectangle (0..1) that sits at the position.
// With the defaults (anchors and pivot at the centre) local positions are relative to the
// parent's centre, y up, in canvas units. Rotation is in degrees, counter-clockwise.
// A root node lays out inside the canvas rectangle (origin at the canvas's bottom-left); a root
// marked `isCanvas` (every root of a layout file unless it says otherwise) IS the canvas: its
// rectangle is always the whole canvas, whatever its own anchors, position and size say.
//
// Hazard: the tree may change while it is walked (a hook that adds or destroys nodes). Walks in
// the engine take a snapshot first; destruction during a frame is deferred to the frame's end.
class Node final : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Slash-separated names from the scene's root down to this node ("Canvas/Table/DealerSlot").
    std::string Path() const;

    // Active flags: a node takes part (updates, drawing, input) only while it and all its
    // ancestors are active. Turning a node on or off runs its components' enable/disable hooks.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Tree. Children are owned by their parent; root nodes by their scene.
    Node* Parent() const { return _parent; }
    Scene* OwnerScene() const;
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    Node* CreateChild(std::string name);
    Node* AddChild(std::unique_ptr<Node> child);
    // Moves this node under `newParent` (nullptr: a root of its scene). With
    // `keepWorldPosition` the node stays where it is on screen.
    void SetParent(Node* newParent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by slash-separated path of names relative to this node ("Panel/Button").
    Node* Find(std::string_view path) const;
    // A deep copy of this node, its children and their components (components are cloned
    // through their registered type, see ComponentRegistry), added under `parent`.
    Node* Clone(Node* parent) const;

    // Destroys the node, its children and their components at the end of the current frame
    // (immediately outside a frame). Handles to them read as gone at once.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren() const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Transform.
    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees
    Vector2 size{100, 100};   // canvas units
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    bool isCanvas = false;

    // The rectangle of every canvas root, in canvas units (origin bottom-left): the canvas of the
    // current screen.
    static Rect CanvasRect();

    // The rectangle's actual size: `size` plus the stretched span between the anchors.
    Vector2 RectSize() const;

    // World (canvas) position of the pivot, and setting it back through the parents.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Vector3 LossyScale() const;
    // This node's rectangle in its own local space (pivot at the origin).
    Rect LocalRect() const;
    // Converts between canvas points and this node's local space.
    Vector2 WorldToLocal(Vector2 world) const;
    Vector2 LocalToWorld(Vector2 local) const;
    // Counter-clockwise world rotation in degrees (the sum of the chain's local rotations).
    float WorldRotation() const;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Lifetimes;
    friend class Component;
    friend class SceneLoader;
    void SetOwnerScene(Scene* scene);
    void MarkDestroyed();
    // Parent-space position of this node's pivot, from anchors, pivot and localPosition.
    Vector2 PivotInParent() const;
    Rect ParentRect() const;
    Vector2 ToParent(Vector2 local) const;
    Vector2 FromParent(Vector2 parentPoint) const;
    std::unique_ptr<Node> Detach();
    // Brings the hooks of every component in this subtree up to date with where the node now
    // is (active or not, in a loaded scene or not): Awake, OnEnable, OnDisable as needed.
    void RefreshHooks();
    void CollectComponents(std::vector<Ref<Component>>& out) const;
    bool InLiveScene() const;
    std::unique_ptr<Node> CopyTree(std::map<const Object*, Object*>& images) const;

    std::string _name;
    bool _activeSelf = true;
    bool _destroyed = false;
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Engine

#include "engine/scene/Component.h"

namespace Engine {

template <class T>
T* Node::GetComponentInChildren() const {
    if (auto* own = GetComponent<T>()) return own;
    for (auto& child : _children)
        if (auto* found = child->GetComponentInChildren<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren() const {
    std::vector<T*> found;
    for (auto& c : _components)
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    for (auto& child : _children) {
        auto below = child->GetComponentsInChildren<T>();
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->Parent())
        if (auto* found = n->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace Engine
