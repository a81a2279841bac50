/*
 * Holds the root nodes of a scene and finds nodes by path from them. Roots enter through AddRoot,
 * which sets the owner before refreshing hooks, and leave through DetachRoot, which clears it.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

// Needs the complete Node type to delete the roots.
Scene::~Scene() = default;

Node* Scene::CreateRoot(std::string name) {
    return AddRoot(std::make_unique<Node>(std::move(name)));
}

Node* Scene::AddRoot(std::unique_ptr<Node> root) {
    Node* added = root.get();
    added->_parent = nullptr;
    added->SetOwnerScene(this);
    _roots.push_back(std::move(root));
    added->RefreshHooks();
    return added;
}

Node* Scene::Find(std::string_view path) const {
    std::string_view first = path.substr(0, path.find('/'));
    std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view{};
    for (auto& root : _roots) {
        if (root->Name() != first || root->IsDestroyed()) continue;
        if (rest.empty()) return root.get();
        // Roots may share a name, so a failed search below one goes on to the next.
        if (Node* found = root->Find(rest)) return found;
    }
    return nullptr;
}

// Passes ownership to the caller and runs no hooks; null means the node is not a root here.
std::unique_ptr<Node> Scene::DetachRoot(const Node* root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [root](auto& r) { return r.get() == root; });
    if (it == _roots.end()) return nullptr;
    std::unique_ptr<Node> detached = std::move(*it);
    _roots.erase(it);
    detached->SetOwnerScene(nullptr);
    return detached;
}

}  // namespace Engine
