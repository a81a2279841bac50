#pragma once

// The scenes of the game and the frame loop.
//
//   SceneManager::LoadScene("MenuScene");                    // single: replaces every scene
//   SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
//   auto h = SceneManager::AddSceneLoadedListener([](Scene& s, LoadSceneMode m) { ... });
//   SceneManager::RemoveSceneLoadedListener(h);
//   SceneManager::DontDestroyOnLoad(node);                   // survives single loads
//   auto* ui = SceneManager::FindObjectOfType<MainGameUI>();  // active ones only
//   SceneManager::Tick(1.0f / 60);                           // the host runs one frame
//
// Order of a single load: the old scenes' components get OnDisable and OnDestroy; the new scene's
// nodes are created, references bound, Awake and OnEnable run in tree order; the scene-loaded
// listeners run; the new components Start before their first Update (the next Tick).
// A load asked for during a frame happens at the end of that frame, outside a frame at once.
// A broken layout file throws SceneLoadError before the old scenes are touched.
//
// A frame (Tick): pending Starts, Update of active enabled components in tree order, tweens,
// routines, then the end-of-frame destroys and scene loads.
// Tests build scenes in code with CreateScene and start afresh with Reset.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Key.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

struct SceneLoadedHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class SceneManager {
public:
    using SceneLoadedListener = std::function<void(Scene&, LoadSceneMode)>;

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // A scene built in code (no file), loaded additively and empty; returns it to fill.
    static Scene& CreateScene(std::string name);
    // Takes a scene that was built elsewhere (a loaded layout) and loads it in the given mode.
    static Scene& AddScene(std::unique_ptr<Scene> scene, LoadSceneMode mode);
    // Unloads one loaded scene by name (its components get OnDisable and OnDestroy).
    static bool UnloadScene(std::string_view name);

    // The scene new code-created nodes go to: the last single-loaded (or first created) scene.
    static Scene* ActiveScene();
    static std::vector<Scene*> LoadedScenes();
    static Scene* GetSceneByName(std::string_view name);
    // A new root node in the active scene (an empty scene "Untitled" is made if there is none).
    static Node* CreateNode(std::string name);

    // Moves the node (as a root, keeping its place on screen) into the scene that single loads
    // never unload.
    static void DontDestroyOnLoad(Node* node);

    static SceneLoadedHandle AddSceneLoadedListener(SceneLoadedListener listener);
    static void RemoveSceneLoadedListener(SceneLoadedHandle handle);

    // Active-in-hierarchy components across every loaded scene, in scene and tree order.
    template <class T>
    static T* FindObjectOfType() {
        for (Scene* scene : AllScenes())
            for (auto& root : scene->Roots())
                if (auto* found = FindActive<T>(*root)) return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> found;
        for (Scene* scene : AllScenes())
            for (auto& root : scene->Roots()) CollectActive<T>(*root, found);
        return found;
    }
    // A node by path in the loaded scenes ("Canvas/Table/DealerSlot"), first match.
    static Node* FindNode(std::string_view path);

    // One frame. Does nothing but count real time while the application is suspended.
    static void Tick(float deltaSeconds);
    static bool InFrame();

    // Host notifications: delivered at once to every active, enabled component.
    static void SendApplicationFocus(bool hasFocus);
    static void SendBackKey();
    static void SendKeyDown(Key key);
    // The host says the application is suspended (in the background): no frames run and game
    // time stands still until it resumes.
    static void SetApplicationSuspended(bool suspended);
    static bool ApplicationSuspended();

    // Destroys every scene, the kept nodes too, and forgets listeners, tweens, routines and the
    // clock: a fresh start for each test.
    static void Reset();

    // While hooks run (or a frame), destruction and loads wait: freeing a component under its
    // own running hook would pull the object from under the caller. The outermost scope outside
    // a frame runs what waited. Whatever calls into components (input routing too) holds one.
    class HookScope {
    public:
        HookScope();
        ~HookScope();
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;

    private:
        int _exceptions;
    };

private:
    friend class Node;
    friend class Component;
    friend class Scene;
    static bool Deferring();
    static std::vector<Scene*> AllScenes();
    static void DestroyNode(Node& node);
    static void DestroyComponent(Component& component);
    static void TearDown(Node& node);
    static void TearDownScene(Scene& scene);
    static void TearDown(Component& component);
    static void QueueStart(Component& component);
    static void RunPendingStarts();
    static void RunDeferred();
    static void LoadNow(std::unique_ptr<Scene> scene, LoadSceneMode mode);
    // Unloads at once; the caller has made sure nothing is deferring (or is the deferred run).
    static void UnloadNow(std::string_view name);

    template <class T>
    static T* FindActive(const Node& node) {
        if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
        for (auto& c : node.Components())
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) return typed;
        for (auto& child : node.Children())
            if (auto* found = FindActive<T>(*child)) return found;
        return nullptr;
    }
    template <class T>
    static void CollectActive(const Node& node, std::vector<T*>& found) {
        if (!node.ActiveSelf() || node.IsDestroyed()) return;
        for (auto& c : node.Components())
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) found.push_back(typed);
        for (auto& child : node.Children()) CollectActive<T>(*child, found);
    }
};

}  // namespace Engine
