#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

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
    Scene* active = nullptr;
    std::vector<std::pair<std::uint64_t, SceneManager::SceneLoadedListener>> listeners;
    std::uint64_t nextListenerId = 1;
    std::vector<Node*> nodesToDestroy;
    std::vector<Component*> componentsToDestroy;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<PendingLoad> pendingLoads;
    std::vector<std::string> scenesToUnload;
    bool inFrame = false;
    bool runningDeferred = false;
    bool suspended = false;
    int hookDepth = 0;
};

State& S() {
    static State state;
    return state;
}

bool IsAncestor(const Node* ancestor, const Node* node) {
    for (const Node* n = node->Parent(); n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

}  // namespace

// --- Deferral ---

SceneManager::HookScope::HookScope() : _exceptions(std::uncaught_exceptions()) {
    ++S().hookDepth;
}

SceneManager::HookScope::~HookScope() {
    State& s = S();
    --s.hookDepth;
    // While an exception unwinds, what waited stays queued for the next safe point.
    if (s.hookDepth == 0 && !s.inFrame && std::uncaught_exceptions() == _exceptions) RunDeferred();
}

bool SceneManager::Deferring() {
    return S().inFrame || S().hookDepth > 0 || S().runningDeferred;
}

bool SceneManager::InFrame() {
    return S().inFrame;
}

void SceneManager::RunDeferred() {
    State& s = S();
    if (s.runningDeferred) return;
    s.runningDeferred = true;
    struct Done {
        ~Done() { S().runningDeferred = false; }
    } done;
    // Hooks run here may ask for more destruction or loads; go on until nothing waits.
    while (!s.componentsToDestroy.empty() || !s.nodesToDestroy.empty() || !s.scenesToUnload.empty() ||
           !s.pendingLoads.empty()) {
        while (!s.componentsToDestroy.empty()) {
            Component* c = s.componentsToDestroy.front();
            s.componentsToDestroy.erase(s.componentsToDestroy.begin());
            TearDown(*c);
        }
        while (!s.nodesToDestroy.empty()) {
            Node* n = s.nodesToDestroy.front();
            s.nodesToDestroy.erase(s.nodesToDestroy.begin());
            TearDown(*n);
        }
        if (!s.scenesToUnload.empty()) {
            std::string name = std::move(s.scenesToUnload.front());
            s.scenesToUnload.erase(s.scenesToUnload.begin());
            // Not UnloadScene: this run counts as deferring, so it would queue the name again.
            UnloadNow(name);
            continue;
        }
        if (!s.pendingLoads.empty()) {
            PendingLoad load = std::move(s.pendingLoads.front());
            s.pendingLoads.erase(s.pendingLoads.begin());
            std::unique_ptr<Scene> scene = load.built ? std::move(load.built) : SceneLoader::Load(load.name);
            LoadNow(std::move(scene), load.mode);
        }
    }
}

// --- Destruction ---

void SceneManager::DestroyNode(Node& node) {
    State& s = S();
    node.MarkDestroyed();
    if (!Deferring()) {
        TearDown(node);
        return;
    }
    // A queued descendant goes with this node; tearing it down first would leave a dangling entry.
    std::erase_if(s.nodesToDestroy, [&node](Node* queued) { return IsAncestor(&node, queued); });
    std::erase_if(s.componentsToDestroy,
                  [&node](Component* c) { return c->GetNode() == &node || IsAncestor(&node, c->GetNode()); });
    bool ancestorQueued = std::any_of(s.nodesToDestroy.begin(), s.nodesToDestroy.end(),
                                      [&node](Node* queued) { return IsAncestor(queued, &node); });
    if (!ancestorQueued) s.nodesToDestroy.push_back(&node);
}

void SceneManager::DestroyComponent(Component& component) {
    component._destroyed = true;
    component.ExpireAliveToken();
    if (Deferring())
        S().componentsToDestroy.push_back(&component);
    else
        TearDown(component);
}

void SceneManager::TearDown(Component& component) {
    {
        HookScope scope;
        if (component._enabledHookRan) {
            component._enabledHookRan = false;
            component.OnDisable();
        }
        if (component._awoken) component.OnDestroy();
        RoutineScheduler::StopAll(component);
        Tween::Kill(component);
    }
    std::erase(S().componentsToDestroy, &component);
    Node* node = component._node;
    if (!node) return;
    auto& list = node->_components;
    auto it = std::find_if(list.begin(), list.end(), [&component](auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void SceneManager::TearDownScene(Scene& scene) {
    HookScope scope;
    for (auto& root : scene.Roots()) root->MarkDestroyed();
    while (!scene.Roots().empty()) TearDown(*scene.Roots().back());
}

void SceneManager::TearDown(Node& node) {
    {
        HookScope scope;
        std::vector<Component*> components;
        std::vector<Node*> nodes{&node};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            for (auto& c : nodes[i]->_components) components.push_back(c.get());
            for (auto& child : nodes[i]->_children) nodes.push_back(child.get());
        }
        for (Component* c : components)
            if (c->_enabledHookRan) {
                c->_enabledHookRan = false;
                c->OnDisable();
            }
        for (Component* c : components)
            if (c->_awoken) c->OnDestroy();
        for (Component* c : components) {
            RoutineScheduler::StopAll(*c);
            Tween::Kill(*c);
        }
        for (Node* n : nodes) Tween::Kill(*n);
    }
    // Nothing queued may outlive the subtree about to be freed.
    State& s = S();
    auto inside = [&node](const Node* n) { return n == &node || IsAncestor(&node, n); };
    std::erase_if(s.nodesToDestroy, inside);
    std::erase_if(s.componentsToDestroy,
                  [&inside](Component* c) { return !c->GetNode() || inside(c->GetNode()); });
    // A node held by nobody (built in code, never added) is only marked; its owner frees it.
    std::unique_ptr<Node> owned = node.Detach();
}

// --- Starts and frames ---

void SceneManager::QueueStart(Component& component) {
    S().pendingStarts.emplace_back(&component);
}

void SceneManager::RunPendingStarts() {
    State& s = S();
    // Starts may enable more components; their Start runs in this same pass.
    for (int pass = 0; pass < 64 && !s.pendingStarts.empty(); ++pass) {
        std::vector<Ref<Component>> starts = std::move(s.pendingStarts);
        s.pendingStarts.clear();
        for (auto& ref : starts) {
            Component* c = ref.Get();
            if (!c || c->_started || !c->IsActiveAndEnabled()) continue;
            c->_started = true;
            c->Start();
        }
    }
}

namespace {

void CollectUpdates(const Node& node, std::vector<Component*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (auto& c : node.Components())
        if (c->Enabled() && !c->IsDestroyed()) out.push_back(c.get());
    for (auto& child : node.Children()) CollectUpdates(*child, out);
}

}  // namespace

void SceneManager::Tick(float deltaSeconds) {
    State& s = S();
    if (s.suspended || s.inFrame) return;
    Time::BeginFrame(deltaSeconds, false);
    s.inFrame = true;
    struct FrameEnd {
        ~FrameEnd() { S().inFrame = false; }
    } frameEnd;

    RunPendingStarts();
    // Update walks a snapshot: components added during Update wait for the next frame, and
    // destruction is deferred, so every pointer here stays valid for the whole loop.
    std::vector<Component*> updates;
    for (Scene* scene : AllScenes())
        for (auto& root : scene->Roots()) CollectUpdates(*root, updates);
    float dt = Time::DeltaTime();
    for (Component* c : updates)
        if (c->_started && c->IsAlive() && c->IsActiveAndEnabled()) c->Update(dt);

    Tween::Step(dt);
    RoutineScheduler::StepAll(Time::FrameCount(), Time::TimeSinceStart());

    s.inFrame = false;
    RunDeferred();
}

void SceneManager::SetApplicationSuspended(bool suspended) {
    S().suspended = suspended;
}
bool SceneManager::ApplicationSuspended() {
    return S().suspended;
}

namespace {

template <class Hook>
void SendToActive(const std::vector<Scene*>& scenes, Hook hook) {
    std::vector<Component*> targets;
    for (Scene* scene : scenes)
        for (auto& root : scene->Roots()) CollectUpdates(*root, targets);
    std::vector<Ref<Component>> refs(targets.begin(), targets.end());
    for (auto& ref : refs)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) hook(*c);
}

}  // namespace

void SceneManager::SendApplicationFocus(bool hasFocus) {
    HookScope scope;
    SendToActive(AllScenes(), [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void SceneManager::SendBackKey() {
    HookScope scope;
    SendToActive(AllScenes(), [](Component& c) { c.OnBackKey(); });
}

void SceneManager::SendKeyDown(Key key) {
    HookScope scope;
    SendToActive(AllScenes(), [key](Component& c) { c.OnKeyDown(key); });
}

// --- Scenes ---

std::vector<Scene*> SceneManager::AllScenes() {
    State& s = S();
    std::vector<Scene*> all;
    for (auto& scene : s.scenes) all.push_back(scene.get());
    if (s.kept) all.push_back(s.kept.get());
    return all;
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
    if (Deferring()) {
        S().pendingLoads.push_back({std::string(name), nullptr, mode});
        return;
    }
    LoadNow(SceneLoader::Load(name), mode);
    RunDeferred();
}

Scene& SceneManager::AddScene(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    Scene& added = *scene;
    if (Deferring()) {
        S().pendingLoads.push_back({std::string(), std::move(scene), mode});
        return added;
    }
    LoadNow(std::move(scene), mode);
    RunDeferred();
    return added;
}

void SceneManager::LoadNow(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    State& s = S();
    HookScope scope;
    if (mode == LoadSceneMode::Single) {
        std::vector<std::unique_ptr<Scene>> old = std::move(s.scenes);
        s.scenes.clear();
        s.active = nullptr;
        for (auto& oldScene : old) TearDownScene(*oldScene);
    }
    Scene& loaded = *scene;
    scene->_loaded = true;
    s.scenes.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single || !s.active) s.active = &loaded;
    std::vector<Node*> roots;
    for (auto& root : loaded.Roots()) roots.push_back(root.get());
    for (Node* root : roots) root->RefreshHooks();
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) {
        bool stillSubscribed = std::any_of(s.listeners.begin(), s.listeners.end(),
                                           [id = id](auto& entry) { return entry.first == id; });
        if (stillSubscribed) listener(loaded, mode);
    }
    // The old scenes are gone, and the new one holds what it has asked for so far.
    if (mode == LoadSceneMode::Single) Resources::ReleaseUnusedSprites();
}

bool SceneManager::UnloadScene(std::string_view name) {
    State& s = S();
    auto it =
        std::find_if(s.scenes.begin(), s.scenes.end(), [name](auto& scene) { return scene->Name() == name; });
    if (it == s.scenes.end()) return false;
    if (Deferring()) {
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
    if (s.active == scene.get()) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    TearDownScene(*scene);
    scene.reset();
    Resources::ReleaseUnusedSprites();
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
    node->localRotation += rotation - node->WorldRotation();
    node->SetPosition(world);
}

SceneLoadedHandle SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
    State& s = S();
    std::uint64_t id = s.nextListenerId++;
    s.listeners.emplace_back(id, std::move(listener));
    return {id};
}

void SceneManager::RemoveSceneLoadedListener(SceneLoadedHandle handle) {
    std::erase_if(S().listeners, [handle](auto& entry) { return entry.first == handle.id; });
}

void SceneManager::Reset() {
    State& s = S();
    s.pendingLoads.clear();
    s.scenesToUnload.clear();
    s.nodesToDestroy.clear();
    s.componentsToDestroy.clear();
    {
        HookScope scope;
        std::vector<std::unique_ptr<Scene>> all = std::move(s.scenes);
        s.scenes.clear();
        if (s.kept) all.push_back(std::move(s.kept));
        s.active = nullptr;
        for (auto& scene : all) TearDownScene(*scene);
    }
    s.pendingLoads.clear();
    s.listeners.clear();
    s.pendingStarts.clear();
    s.suspended = false;
    s.inFrame = false;
    Tween::Clear();
    RoutineScheduler::Clear();
    Time::Reset();
}

}  // namespace Engine
