/*
 * Holds the loaded scenes, the kept scene, the active one and the waiting changes in one static
 * State, and carries out loads and unloads on it. A request goes straight to LoadNow or UnloadNow
 * unless Lifetimes::Deferring() is true; then it is queued, and RunPendingChange later takes one
 * entry per call. LoadNow and UnloadNow take old scenes out of the State before tearing them down,
 * so hooks running meanwhile no longer find them by search.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetimes.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

namespace {

struct PendingLoad {
    std::string name;
    std::unique_ptr<Scene> built;  // set for AddScene, empty for a load by name
    LoadSceneMode mode;
};

struct State {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> kept;  // DontDestroyOnLoad
    // Points into scenes or is nullptr, so it has to change before the scene it names is freed.
    Scene* active = nullptr;
    // Made afresh by a fresh start, so that a listener may start afresh from inside a raise.
    std::unique_ptr<Event<Scene&, LoadSceneMode>> sceneLoaded =
        std::make_unique<Event<Scene&, LoadSceneMode>>();
    std::vector<PendingLoad> pendingLoads;
    std::vector<std::string> scenesToUnload;
    std::function<void()> scenesFreed;
    std::function<void()> loadFailed;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

bool SceneManager::HasPendingChange() {
    return !S().scenesToUnload.empty() || !S().pendingLoads.empty();
}

// Unloads go first, even if a load was asked for earlier.
void SceneManager::RunPendingChange() {
    State& s = S();
    if (!s.scenesToUnload.empty()) {
        // Taken out of the queue before it runs, as hooks may queue more and move the vector's
        // elements.
        std::string name = std::move(s.scenesToUnload.front());
        s.scenesToUnload.erase(s.scenesToUnload.begin());
        // Not UnloadScene: the deferred run counts as deferring, so it would queue the name again.
        UnloadNow(name);
        return;
    }
    if (!s.pendingLoads.empty()) {
        PendingLoad load = std::move(s.pendingLoads.front());
        s.pendingLoads.erase(s.pendingLoads.begin());
        std::unique_ptr<Scene> scene;
        try {
            // A load by name reads its file only now, and before LoadNow touches anything, so a
            // failure leaves the open scenes whole.
            scene = load.built ? std::move(load.built) : SceneLoader::Load(load.name);
        } catch (const SceneLoadError& error) {
            // A game whose first scene cannot load has nothing to stay on.
            if (s.scenes.empty()) throw;
            Log::Error(std::string("Scene '") + load.name + "' was not loaded: " + error.what());
            if (s.loadFailed) s.loadFailed();
            return;
        }
        LoadNow(std::move(scene), load.mode);
    }
}

// --- Scenes ---

std::vector<Scene*> SceneManager::AllScenes() {
    State& s = S();
    std::vector<Scene*> all;
    for (auto& scene : s.scenes) all.push_back(scene.get());
    if (s.kept) all.push_back(s.kept.get());
    return all;
}

Scene* SceneManager::KeptScene() {
    return S().kept.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> loaded;
    for (auto& scene : S().scenes) loaded.push_back(scene.get());
    return loaded;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* scene : AllScenes())
        if (scene->Name() == name) return scene;
    return nullptr;
}

Scene* SceneManager::ActiveScene() {
    return S().active;
}

Node* SceneManager::FindNode(std::string_view path) {
    for (Scene* scene : AllScenes())
        if (Node* found = scene->Find(path)) return found;
    return nullptr;
}

Node* SceneManager::CreateNode(std::string name) {
    Scene* scene = ActiveScene();
    if (!scene) scene = &CreateScene("Untitled");
    return scene->CreateRoot(std::move(name));
}

// Takes effect at once, even while changes are deferred, and raises no scene-loaded event. The
// scene becomes active only if no other is.
Scene& SceneManager::CreateScene(std::string name) {
    State& s = S();
    auto scene = std::make_unique<Scene>(std::move(name));
    scene->_loaded = true;
    Scene& created = *scene;
    s.scenes.push_back(std::move(scene));
    if (!s.active) s.active = &created;
    return created;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (Lifetimes::Deferring()) {
        S().pendingLoads.push_back({std::string(name), nullptr, mode});
        return;
    }
    LoadNow(SceneLoader::Load(name), mode);
    Lifetimes::RunDeferred();
}

// scene must not be null. While deferred, the returned reference points at the scene waiting in
// the queue; the address stays the same once it is loaded.
Scene& SceneManager::AddScene(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    Scene& added = *scene;
    if (Lifetimes::Deferring()) {
        S().pendingLoads.push_back({std::string(), std::move(scene), mode});
        return added;
    }
    LoadNow(std::move(scene), mode);
    Lifetimes::RunDeferred();
    return added;
}

void SceneManager::LoadNow(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    State& s = S();
    Lifetimes::HookScope scope;
    if (mode == LoadSceneMode::Single) {
        // Out of the State before the tear-down: a node search from an OnDestroy finds only kept
        // nodes, and a node created there goes to a fresh "Untitled" scene, not to a dying one.
        // The old scenes are freed at the end of this block, before the new one is added.
        std::vector<std::unique_ptr<Scene>> old = std::move(s.scenes);
        s.scenes.clear();
        s.active = nullptr;
        for (auto& oldScene : old) Lifetimes::TearDownScene(*oldScene);
    }
    Scene& loaded = *scene;
    scene->_loaded = true;
    s.scenes.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single || !s.active) s.active = &loaded;
    // A copy of the list, because a hook may change the roots, for example by passing its own node
    // to DontDestroyOnLoad.
    std::vector<Node*> roots;
    for (auto& root : loaded.Roots()) roots.push_back(root.get());
    for (Node* root : roots) root->RefreshHooks();
    s.sceneLoaded->Raise(loaded, mode);
    // The old scenes are gone, and the new one holds what it has asked for so far.
    if (mode == LoadSceneMode::Single) ScenesFreed();
}

bool SceneManager::UnloadScene(std::string_view name) {
    State& s = S();
    // Only scenes is searched, so the kept one can't be unloaded by name.
    auto it =
        std::find_if(s.scenes.begin(), s.scenes.end(), [name](auto& scene) { return scene->Name() == name; });
    if (it == s.scenes.end()) return false;
    if (Lifetimes::Deferring()) {
        s.scenesToUnload.emplace_back(name);
        return true;
    }
    UnloadNow(name);
    return true;
}

void SceneManager::UnloadNow(std::string_view name) {
    State& s = S();
    auto it =
        std::find_if(s.scenes.begin(), s.scenes.end(), [name](auto& scene) { return scene->Name() == name; });
    // Asked for twice before the run, or unloaded by a hook in between.
    if (it == s.scenes.end()) return;
    std::unique_ptr<Scene> scene = std::move(*it);
    s.scenes.erase(it);
    // The oldest remaining scene takes over: with [Menu, Overlay] and Menu active, unloading Menu
    // makes Overlay active.
    if (s.active == scene.get()) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    Lifetimes::TearDownScene(*scene);
    // Freed before the hook runs, so that the hook finds the resources no longer held by this
    // scene.
    scene.reset();
    ScenesFreed();
}

void SceneManager::DontDestroyOnLoad(Node* node) {
    State& s = S();
    if (!node || node->IsDestroyed()) return;
    if (!s.kept) {
        s.kept = std::make_unique<Scene>("DontDestroyOnLoad");
        s.kept->_loaded = true;
    }
    if (node->OwnerScene() == s.kept.get() && !node->Parent()) return;
    Vector3 world = node->Position();
    float rotation = node->WorldRotation();
    std::unique_ptr<Node> detached = node->Detach();
    if (!detached) {
        Log::Error("DontDestroyOnLoad: node '" + node->Path() + "' is not owned by a scene");
        return;
    }
    s.kept->AddRoot(std::move(detached));
    // Without its old parent the node's world rotation may differ. If it was 40 and now reads 10,
    // 30 is added to the local value. The world values were read before Detach for this.
    node->localRotation += rotation - node->WorldRotation();
    node->SetPosition(world);
}

SceneLoadedHandle SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
    return {S().sceneLoaded->Subscribe(std::move(listener))};
}

void SceneManager::RemoveSceneLoadedListener(SceneLoadedHandle handle) {
    S().sceneLoaded->Unsubscribe(handle.id);
}

void SceneManager::SetScenesFreedHook(std::function<void()> hook) {
    S().scenesFreed = std::move(hook);
}

void SceneManager::SetLoadFailedHook(std::function<void()> hook) {
    S().loadFailed = std::move(hook);
}

void SceneManager::ScenesFreed() {
    if (S().scenesFreed) S().scenesFreed();
}

void SceneManager::UnloadAll() {
    State& s = S();
    s.pendingLoads.clear();
    s.scenesToUnload.clear();
    Lifetimes::ForgetQueued(false);
    {
        Lifetimes::HookScope scope;
        std::vector<std::unique_ptr<Scene>> all = std::move(s.scenes);
        s.scenes.clear();
        if (s.kept) all.push_back(std::move(s.kept));
        s.active = nullptr;
        for (auto& scene : all) Lifetimes::TearDownScene(*scene);
    }
    // Hooks run by the tear-down may have asked for new loads.
    s.pendingLoads.clear();
    // Drops the listeners. The scenesFreed and loadFailed hooks stay set, and neither is called
    // here.
    s.sceneLoaded = std::make_unique<Event<Scene&, LoadSceneMode>>();
}

}  // namespace Engine
