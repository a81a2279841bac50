#pragma once

// The scenes of the game.
//
//   SceneManager::LoadScene("MenuScene");                    // single: replaces every scene
//   SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
//   auto h = SceneManager::AddSceneLoadedListener([](Scene& s, LoadSceneMode m) { ... });
//   SceneManager::RemoveSceneLoadedListener(h);
//   SceneManager::DontDestroyOnLoad(node);                   // survives single loads
//   auto* ui = SceneManager::FindObjectOfType<MainGameUI>();  // active ones only
//
// Order of a single load: the old scenes' components get OnDisable and OnDestroy; the new scene's
// nodes are created, references bound, Awake and OnEnable run in tree order; the scene-loaded
// listeners run; the new components Start before their first Update (the next frame).
// A load asked for during a frame or a hook happens when it ends (see Lifetimes), outside at once.
// A broken layout file throws SceneLoadError before the old scenes are touched; asked for during a
// frame while scenes are open, it is logged and the open scenes stay (see SetLoadFailedHook).
// Frames and the fresh start of each test are FrameLoop's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

struct SceneLoadedHandle {
    EventToken id = 0;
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
    // Every loaded scene and then the kept one, in update and search order.
    static std::vector<Scene*> AllScenes();
    // The scene single loads never unload, or nullptr while nothing has been kept.
    static Scene* KeptScene();

    // Runs after a single load or an unload has freed scenes: the host lets the resources go of
    // what no scene holds any more. Replaces the previous one.
    static void SetScenesFreedHook(std::function<void()> hook);
    // Runs when a load by name asked for while scenes are open fails (a broken layout): the
    // error is logged and the open scenes stay as they were. Replaces the previous one.
    static void SetLoadFailedHook(std::function<void()> hook);

private:
    friend class Lifetimes;
    friend class FrameLoop;
    static bool HasPendingChange();
    // One waiting unload, or else one waiting load; the caller has made sure nothing defers.
    static void RunPendingChange();
    static void LoadNow(std::unique_ptr<Scene> scene, LoadSceneMode mode);
    static void UnloadNow(std::string_view name);
    static void ScenesFreed();
    // Every scene, the kept one too, and every listener and waiting change.
    static void UnloadAll();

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
