#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Node;

// One loaded scene: a name and the root nodes it owns. Scenes come from SceneManager
// (LoadScene from a layout file, or CreateScene for a scene built in code).
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }

    Node* CreateRoot(std::string name);
    Node* AddRoot(std::unique_ptr<Node> root);
    // A node by slash-separated path whose first name is a root's ("Canvas/Table/DealerSlot").
    Node* Find(std::string_view path) const;

    // True while the scene is one of SceneManager's loaded scenes (its hooks run).
    bool IsLoaded() const { return _loaded; }

private:
    friend class Node;
    friend class SceneManager;
    std::unique_ptr<Node> DetachRoot(const Node* root);

    std::string _name;
    bool _loaded = false;
    std::vector<std::unique_ptr<Node>> _roots;
};

}  // namespace Engine
