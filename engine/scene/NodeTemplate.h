#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Node;

// A template's node tree, read and parsed once, then copied for each instance: a template
// instantiated many times costs one read of its file. The prototype lives outside every scene,
// its components created and bound but never awoken; each copy starts its own life where it
// is placed.
class NodeTemplate {
public:
    // Reads "<templatePath>.json" as SceneLoader::LoadTemplate does; throws SceneLoadError.
    static std::shared_ptr<const NodeTemplate> Parse(std::string_view templatePath);

    const std::string& Path() const { return _path; }
    const Node& Prototype() const { return *_prototype; }
    // A copy of the prototype under `parent` (nullptr: a new root of the active scene).
    Node* Instantiate(Node* parent) const;

    NodeTemplate(std::string path, std::unique_ptr<Node> prototype);
    ~NodeTemplate();

private:
    std::string _path;
    std::unique_ptr<Node> _prototype;
};

}  // namespace Engine
