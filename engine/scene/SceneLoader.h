#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Node;
class Scene;

// Builds scenes from layout files "Scenes/<Name>.json" under the assets folder:
//
//   {"name": "MainGameScene", "root": {node}}      or  "roots": [{node}, ...]
//   node: {"name": "Canvas", "active": true, "position": [x, y] or [x, y, z], "size": [w, h],
//          "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//          "scale": [1, 1] or [1, 1, 1], "rotation": degrees, "canvas": true (roots only),
//          "components": [{"type": "Image", "enabled": true, "fields": {...}, "refs": {...}}],
//          "children": [{node}, ...]}
//   or     {"include": "Templates/Chip", "name": ..., any transform key to override}
//
// Every key is optional except a node's "name". "refs" hold node paths relative to the scene's
// roots ("Canvas/Table/DealerSlot") or arrays of them; "fields" hold authored values. Both are
// read by the component's BindReferences. Roots are canvases (see Node::isCanvas) unless they
// say "canvas": false. Any fault throws SceneLoadError naming scene, node path and field.
//
// The loader builds the whole tree detached, components created but not awoken; SceneManager
// then loads it (hooks run). Templates ("Templates/Chip.json": {"root": {node}}) are the same
// format with one root; references in a template are relative to the template's root.
class SceneLoader {
public:
    using PathResolver = std::function<std::filesystem::path(std::string_view relativePath)>;

    // Where relative asset paths ("Scenes/MenuScene.json") live; the resources code sets it,
    // tests point it at a temporary folder. The default is the source tree's assets folder.
    static void SetPathResolver(PathResolver resolver);
    static std::filesystem::path Resolve(std::string_view relativePath);

    static bool SceneExists(std::string_view sceneName);
    static std::unique_ptr<Scene> Load(std::string_view sceneName);
    // `origin` names the text in error messages (the scene name for a scene).
    static std::unique_ptr<Scene> LoadFromText(std::string_view text, std::string_view origin);

    // A detached copy of a template's root, references bound, not yet in any scene.
    static std::unique_ptr<Node> LoadTemplate(std::string_view templatePath);
    // The template instantiated under `parent` (nullptr: a new root of the active scene).
    static Node* Instantiate(std::string_view templatePath, Node* parent);
};

}  // namespace Engine
