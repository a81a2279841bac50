/*
 * Turns JSON layouts into detached trees of nodes with their components. A TreeBuilder walks the
 * JSON recursively, makes the nodes and pulls in a template file where an entry says "include".
 * Component references are only queued on that walk; BindAll works the queue off once the whole
 * tree stands, so a reference may name a node that comes later. The queue points into parsed JSON
 * that the builder owns, so binding has to finish while the builder lives.
 */
#include "engine/scene/SceneLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"

#ifndef BJ_DEFAULT_ASSETS_DIR
#define BJ_DEFAULT_ASSETS_DIR "assets"
#endif

namespace Engine {

using Json = nlohmann::json;

namespace {

SceneLoader::PathResolver& Resolver() {
    static SceneLoader::PathResolver resolver;
    return resolver;
}

// Stops a template that includes itself, directly or through others. Depth starts at 0 and 16 is
// refused, so at most 16 includes can sit one within the other.
constexpr int MaxIncludeDepth = 16;
// Nodes within nodes, includes counted: the game's layouts go 7 deep. The tree is built, bound
// and torn down by recursion, so a deeper one is refused before it can exhaust the stack.
constexpr int MaxNodeDepth = 64;

// A component waiting for its references: bound once the whole tree exists.
struct PendingBind {
    Component* component;
    // refs and fields point into JSON held by TreeBuilder::_files; nullptr when the component has
    // no such section.
    const Json* refs;
    const Json* fields;
    std::string nodePath;
    // A copy, since the builder call that supplied it has returned by the time BindAll runs.
    std::function<Node*(std::string_view)> resolve;
};

class TreeBuilder {
public:
    explicit TreeBuilder(std::string origin) : _origin(std::move(origin)) {}

    std::unique_ptr<Node> Build(const Json& spec, const std::string& parentPath,
                                const std::function<Node*(std::string_view)>& resolve, int depth) {
        // The type only: the value may be nested too deep to print.
        if (!spec.is_object())
            Fail(parentPath, std::string("a node must be a JSON object, got ") + spec.type_name());
        // _nesting counts the nodes already open, so 64 levels pass and the 65th is refused. An
        // include takes two levels: its own entry and the template's root.
        if (_nesting >= MaxNodeDepth)
            Fail(parentPath, "nodes nest more than " + std::to_string(MaxNodeDepth) + " deep");
        const NestingLevel level(_nesting);
        // Before the name check, because an include may leave its name to the template.
        if (spec.contains("include")) return BuildInclude(spec, parentPath, depth);
        const Json* nameEntry = Find(spec, "name");
        if (!nameEntry || !nameEntry->is_string()) Fail(parentPath, "a node needs a \"name\" string");
        std::string name = nameEntry->get<std::string>();
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        auto node = std::make_unique<Node>(name);
        ApplyTransform(spec, *node, path, {"components", "children"});
        if (const Json* components = Find(spec, "components")) {
            if (!components->is_array()) Fail(path, "\"components\" must be an array");
            // Components are queued before the children are built, so BindAll binds a parent's
            // components before those of its descendants.
            for (auto& c : *components) AddComponent(c, *node, path, resolve);
        }
        if (const Json* children = Find(spec, "children")) {
            if (!children->is_array()) Fail(path, "\"children\" must be an array");
            for (auto& child : *children) {
                std::unique_ptr<Node> built = Build(child, path, resolve, depth);
                node->AddChild(std::move(built));
            }
        }
        return node;
    }

    // Gives each component its references and fields in the order the components were added. Needs
    // every root attached to its scene and each template's holder filled, or the lookups find
    // nothing.
    void BindAll() {
        for (auto& pending : _binds) {
            SceneReferences::LoadSource source;
            source.refs = pending.refs;
            source.fields = pending.fields;
            source.resolve = pending.resolve;
            source.origin = _origin;
            source.nodePath = pending.nodePath;
            source.componentType = pending.component->TypeName();
            SceneReferences refs = SceneReferences::ForLoad(std::move(source));
            pending.component->BindReferences(refs);
            // Has to follow BindReferences: a key counts as known only once the component has
            // asked for it.
            refs.CheckAllUsed();
        }
        _binds.clear();
    }

    [[noreturn]] void Fail(const std::string& path, const std::string& detail) const {
        throw SceneLoadError("Scene '" + _origin + "', node '" + (path.empty() ? "(top)" : path) +
                             "': " + detail);
    }

    // Reads and parses anew on each call, so a template included five times is parsed five times
    // and each copy stays in _files. The returned reference holds for the builder's life.
    const Json& ReadFile(const std::string& relativePath, const std::string& nodePath) {
        std::filesystem::path file = SceneLoader::Resolve(relativePath);
        std::ifstream in(file);
        if (!in) Fail(nodePath, "cannot open '" + file.string() + "'");
        try {
            Json parsed = Json::parse(in);
            // Included files are kept alive: pending binds point into them.
            _files.push_back(std::make_unique<Json>(std::move(parsed)));
            return *_files.back();
        } catch (const Json::parse_error& e) {
            Fail(nodePath, "'" + file.string() + "' is not valid JSON: " + e.what());
        }
    }

    const Json& Keep(Json json) {
        _files.push_back(std::make_unique<Json>(std::move(json)));
        return *_files.back();
    }

private:
    // Tells a missing key (nullptr) from one that is present but null; the callers refuse the
    // latter as a wrong type.
    static const Json* Find(const Json& spec, const char* key) {
        auto it = spec.find(key);
        return it == spec.end() ? nullptr : &*it;
    }

    // False means the key is missing and out keeps what the caller put there, which is how
    // defaults work. A value of the wrong type throws instead of returning.
    template <class T>
    bool Read(const Json& spec, const char* key, T& out, const std::string& path) {
        const Json* entry = Find(spec, key);
        if (!entry) return false;
        try {
            out = entry->get<T>();
        } catch (const Json::exception&) {
            Fail(path, std::string("\"") + key + "\" has the wrong type: " + entry->dump());
        }
        return true;
    }

    Vector2 ReadVector2(const Json& entry, const char* key, const std::string& path) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number() || !entry[1].is_number())
            Fail(path, std::string("\"") + key + "\" must be [x, y], got " + entry.dump());
        return {entry[0].get<float>(), entry[1].get<float>()};
    }

    // defaultZ fills in a missing third number: position passes 0 and scale passes 1, so "scale":
    // [2, 2] gives (2, 2, 1) and leaves depth unscaled.
    Vector3 ReadVector3(const Json& entry, const char* key, const std::string& path, float defaultZ) {
        bool ok = entry.is_array() && (entry.size() == 2 || entry.size() == 3);
        for (std::size_t i = 0; ok && i < entry.size(); ++i) ok = entry[i].is_number();
        if (!ok) Fail(path, std::string("\"") + key + "\" must be [x, y] or [x, y, z], got " + entry.dump());
        return {entry[0].get<float>(), entry[1].get<float>(),
                entry.size() == 3 ? entry[2].get<float>() : defaultZ};
    }

    // Sets only what the entry mentions. That lets BuildInclude run it a second time over a
    // finished template root: the overrides replace single properties and the rest stay as the
    // template has them.
    void ApplyTransform(const Json& spec, Node& node, const std::string& path,
                        std::initializer_list<const char*> extraKeys) {
        for (auto& [key, value] : spec.items()) {
            if (key == "name" || key == "include") continue;
            if (key == "active") {
                if (!value.is_boolean()) Fail(path, "\"active\" must be true or false");
                node.SetActive(value.get<bool>());
            } else if (key == "position") {
                node.localPosition = ReadVector3(value, "position", path, 0);
            } else if (key == "size") {
                node.size = ReadVector2(value, "size", path);
            } else if (key == "anchorMin") {
                node.anchorMin = ReadVector2(value, "anchorMin", path);
            } else if (key == "anchorMax") {
                node.anchorMax = ReadVector2(value, "anchorMax", path);
            } else if (key == "pivot") {
                node.pivot = ReadVector2(value, "pivot", path);
            } else if (key == "scale") {
                node.localScale = ReadVector3(value, "scale", path, 1);
            } else if (key == "rotation") {
                if (!value.is_number()) Fail(path, "\"rotation\" must be a number of degrees");
                node.localRotation = value.get<float>();
            } else if (key == "canvas") {
                if (!value.is_boolean()) Fail(path, "\"canvas\" must be true or false");
                node.isCanvas = value.get<bool>();
            } else if (std::find_if(extraKeys.begin(), extraKeys.end(),
                                    [&name = key](const char* k) { return name == k; }) == extraKeys.end()) {
                // A misspelt key such as "postion" stops the load here instead of being ignored.
                Fail(path, "unknown key \"" + key + "\"");
            }
        }
    }

    // Creates and attaches the component, but only queues its refs and fields: the nodes they name
    // may not exist yet.
    void AddComponent(const Json& spec, Node& node, const std::string& path,
                      const std::function<Node*(std::string_view)>& resolve) {
        if (!spec.is_object()) Fail(path, "a component must be a JSON object, got " + spec.dump());
        std::string type;
        if (!Read(spec, "type", type, path)) Fail(path, "a component needs a \"type\"");
        for (auto& [key, value] : spec.items())
            if (key != "type" && key != "enabled" && key != "fields" && key != "refs")
                Fail(path, "component '" + type + "' has an unknown key \"" + key + "\"");
        std::unique_ptr<Component> component = ComponentRegistry::Create(type);
        if (!component) Fail(path, "unknown component type '" + type + "'");
        bool enabled = true;
        Read(spec, "enabled", enabled, path);
        component->SetEnabled(enabled);
        const Json* refs = Find(spec, "refs");
        const Json* fields = Find(spec, "fields");
        if (refs && !refs->is_object()) Fail(path, "\"refs\" of component '" + type + "' must be an object");
        if (fields && !fields->is_object())
            Fail(path, "\"fields\" of component '" + type + "' must be an object");
        Component* added = node.AttachComponent(std::move(component));
        _binds.push_back({added, refs, fields, path, resolve});
    }

    // Builds the template's root in place of the entry, then lays the entry's own name and
    // transform keys over it. The resolver of the surrounding layout is not passed in, so
    // components in a template can't refer to nodes outside it.
    std::unique_ptr<Node> BuildInclude(const Json& spec, const std::string& parentPath, int depth) {
        std::string templatePath;
        if (!Read(spec, "include", templatePath, parentPath))
            Fail(parentPath, "\"include\" must be a template path");
        if (depth >= MaxIncludeDepth) Fail(parentPath, "includes nest too deep at '" + templatePath + "'");
        const Json& file = ReadFile(templatePath + ".json", parentPath);
        const Json* root = file.is_object() ? Find(file, "root") : nullptr;
        if (!root) Fail(parentPath, "template '" + templatePath + "' has no \"root\" node");
        // The template's own references are relative to its root, wherever it is placed.
        auto holder = std::make_shared<Node*>(nullptr);
        // The resolver is needed before the root it searches exists, so it shares a slot that is
        // filled after Build. The queued copies share that slot too. An empty path means the
        // template root itself.
        auto resolve = [holder](std::string_view p) -> Node* {
            return *holder ? (p.empty() ? *holder : (*holder)->Find(p)) : nullptr;
        };
        std::unique_ptr<Node> node = Build(*root, parentPath, resolve, depth + 1);
        *holder = node.get();
        std::string name = node->Name();
        Read(spec, "name", name, parentPath);
        node->SetName(name);
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // No extra keys: "components" or "children" on an include are refused as unknown.
        ApplyTransform(spec, *node, path, {});
        return node;
    }

    // Counts one level down for as long as it lives.
    struct NestingLevel {
        explicit NestingLevel(int& nesting) : _nesting(nesting) { ++_nesting; }
        ~NestingLevel() { --_nesting; }
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;
        int& _nesting;
    };

    std::string _origin;
    int _nesting = 0;  // nodes being built, one within the other
    std::vector<PendingBind> _binds;
    // Held by pointer so that growing the vector leaves the Json objects where they are; _binds
    // and the references from ReadFile and Keep rely on that.
    std::vector<std::unique_ptr<Json>> _files;
};

}  // namespace

void SceneLoader::SetPathResolver(PathResolver resolver) {
    Resolver() = std::move(resolver);
}

std::filesystem::path SceneLoader::Resolve(std::string_view relativePath) {
    if (Resolver()) return Resolver()(relativePath);
    return std::filesystem::path(BJ_DEFAULT_ASSETS_DIR) / std::filesystem::path(relativePath);
}

bool SceneLoader::SceneExists(std::string_view sceneName) {
    // With an error_code, a path that can't be examined gives false rather than an exception. The
    // content isn't read, so Load may still throw for a scene that exists.
    std::error_code error;
    return std::filesystem::is_regular_file(Resolve("Scenes/" + std::string(sceneName) + ".json"), error);
}

namespace {

// Shared by Load and LoadFromText. file must belong to the builder, since BindAll reads it again.
// With neither "root" nor "roots" the scene comes out empty; with both, "root" goes first.
std::unique_ptr<Scene> BuildScene(TreeBuilder& builder, const Json& file, std::string_view sceneName) {
    if (!file.is_object()) builder.Fail("", "the layout must be a JSON object");
    for (auto& [key, value] : file.items())
        if (key != "name" && key != "root" && key != "roots") builder.Fail("", "unknown key \"" + key + "\"");
    // The name may be left out, but a wrong one is refused, which catches a layout copied or
    // renamed without changing it inside.
    if (auto name = file.find("name");
        name != file.end() && (!name->is_string() || name->get<std::string>() != sceneName))
        builder.Fail("", "the layout says its name is " + name->dump());
    std::vector<const Json*> roots;
    if (auto root = file.find("root"); root != file.end()) roots.push_back(&*root);
    if (auto many = file.find("roots"); many != file.end()) {
        if (!many->is_array()) builder.Fail("", "\"roots\" must be an array");
        for (auto& r : *many) roots.push_back(&r);
    }
    auto scene = std::make_unique<Scene>(std::string(sceneName));
    Scene* raw = scene.get();
    // The scene's address stays the same when the unique_ptr is moved, and the lookups run in
    // BindAll, after the roots are added.
    auto resolve = [raw](std::string_view path) { return raw->Find(path); };
    for (const Json* root : roots) {
        std::unique_ptr<Node> node = builder.Build(*root, "", resolve, 0);
        // Looks at the entry, not the built node: for an included root, "canvas" has to stand on
        // the include itself to count, whatever the template says.
        if (!root->contains("canvas")) node->isCanvas = true;
        scene->AddRoot(std::move(node));
    }
    builder.BindAll();
    return scene;
}

}  // namespace

std::unique_ptr<Scene> SceneLoader::Load(std::string_view sceneName) {
    TreeBuilder builder{std::string(sceneName)};
    const Json& file = builder.ReadFile("Scenes/" + std::string(sceneName) + ".json", "");
    return BuildScene(builder, file, sceneName);
}

std::unique_ptr<Scene> SceneLoader::LoadFromText(std::string_view text, std::string_view origin) {
    TreeBuilder builder{std::string(origin)};
    Json file;
    try {
        file = Json::parse(text);
    } catch (const Json::parse_error& e) {
        builder.Fail("", std::string("not valid JSON: ") + e.what());
    }
    return BuildScene(builder, builder.Keep(std::move(file)), origin);
}

std::unique_ptr<Node> SceneLoader::LoadTemplate(std::string_view templatePath) {
    TreeBuilder builder{std::string(templatePath)};
    // nlohmann reads a list of [string, value] pairs as an object, so this is {"include": path},
    // an entry as a layout would hold it. The template is then built just like an included one.
    Json include = {{"include", std::string(templatePath)}};
    std::unique_ptr<Node> node = builder.Build(builder.Keep(std::move(include)), "", {}, 0);
    builder.BindAll();
    return node;
}

Node* SceneLoader::Instantiate(std::string_view templatePath, Node* parent) {
    // Loaded first, so a broken template throws before an "Untitled" scene is made.
    std::unique_ptr<Node> node = LoadTemplate(templatePath);
    if (parent) return parent->AddChild(std::move(node));
    Scene* scene = SceneManager::ActiveScene();
    if (!scene) scene = &SceneManager::CreateScene("Untitled");
    return scene->AddRoot(std::move(node));
}

}  // namespace Engine
