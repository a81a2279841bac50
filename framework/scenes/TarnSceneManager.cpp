/*
 * Changes scenes one job at a time: a push replaces all of them, an add lays one over the others,
 * and a pop takes one away or goes back in the history. The public commands make quick checks and
 * start a routine, which waits for its turn, holds a JobLock and then does the work.
 * `_sceneStacks` is the history of pushed names, while `_currentScenesStack` and
 * `_currentScenesStackDrawOrder` hold the same live controllers in order of arrival and of
 * drawing, so they must change together. A load counts as successful once the new scene's root has
 * come in through RegisterLoadedScene.
 */
#include "framework/scenes/TarnSceneManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"
#include "engine/scene/Time.h"
#include "framework/scenes/TarnSceneData.h"
#include "framework/scenes/TarnSceneMotion.h"
#include "framework/scenes/TarnSceneResourcesManager.h"
#include "framework/scenes/TarnSceneRoot.h"

namespace TarnFramework::SceneManager {

BJ_REGISTER_COMPONENT(TarnSceneManager);

namespace {

using Automation::TarnSceneRoot;
using ResourcesManagement::TarnSceneResourcesManager;

constexpr std::string_view EntrySceneName = "GameEntry";
constexpr std::string_view SameSceneWarning =
    "You're trying to load a same scene , please use ReloadScene instead";
constexpr std::string_view NoHistoryError =
    "There is no more stack trace to return (your might be trying to pop the main scene/lowest scene , which "
    "is impossible) !!!";

// The pointer is only compared until it turns up in the loaded list, so a scene that is already
// gone is not dereferenced.
bool IsLoaded(const Engine::Scene* scene) {
    for (Engine::Scene* loaded : Engine::SceneManager::LoadedScenes())
        if (loaded == scene) return loaded->IsLoaded();
    return false;
}

}  // namespace

// --- Lock ---

TarnSceneManager::JobLock::JobLock(TarnSceneManager& manager) : _manager(&manager) {}

// Runs on each way out of a job, early co_return included, so no job has to free the lock itself.
TarnSceneManager::JobLock::~JobLock() {
    Release();
}

void TarnSceneManager::JobLock::Release() {
    // Jobs may release early and still reach the destructor. Without this flag the second release
    // would end whichever job had taken the lock in between.
    if (!_held) return;
    _held = false;
    if (TarnSceneManager* manager = _manager.Get()) manager->EndJob();
}

Engine::Routine TarnSceneManager::WaitForJobDone() {
    // An idle manager is not enough: between the end of one job and the waking of the next waiter,
    // a newcomer must not jump the line.
    if (!_isBusy && _lockQueue.empty()) {
        _isBusy = true;
        co_return;
    }
    // If jobs B and C wait with tickets 7 and 8, the end of the running job lets only B through,
    // because 7 is at the front. C follows once B has taken its ticket off and finished.
    const std::uint64_t ticket = ++_nextTicket;
    _lockQueue.push_back(ticket);
    // Named: a temporary awaiter holding a std::function is destroyed twice by GCC 12.
    Engine::WaitUntil served{[this, ticket] { return !_isBusy && _lockQueue.front() == ticket; }};
    co_await served;
    // There is no suspension between leaving the line and marking the manager busy, so no other
    // job can slip in. The caller must create its JobLock right after this returns.
    _lockQueue.pop_front();
    _isBusy = true;
}

// Clears what a load leaves behind, so that a late root cannot be taken for the next job's scene,
// and hides the shield that jobs show without a time limit.
void TarnSceneManager::EndJob() {
    _isBusy = false;
    _loadedScene = nullptr;
    _awaitingRegistration = false;
    HideShield();
}

// --- Start-up ---

void TarnSceneManager::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_firstScene", _firstScene);
    references.Bind("_startAsAddScene", _startAsAddScene);
    references.Bind("_maxStackCount", _maxStackCount);
}

void TarnSceneManager::Awake() {
    if (!ClaimInstance()) return;
    _sceneData = TarnSceneData::LoadAsset();
    if (!_sceneData) {
        Engine::Log::Error("Scene data need to be initialize !! Did you miss the scene setup ?");
        Purged();
        return;
    }
    if (_maxStackCount < 1) {
        Engine::Log::Warning("Scene manager: _maxStackCount " + std::to_string(_maxStackCount) +
                             " keeps no history; 1 is used");
        // A push trims the history to this many names, and 0 would remove even the current one.
        _maxStackCount = 1;
    }
    Engine::Scene* active = Engine::SceneManager::ActiveScene();
    // Without a configured first scene the active one is adopted as it is; otherwise the
    // configured one is loaded by FirstScenePush.
    if (_firstScene.empty()) {
        _firstScene = active ? active->Name() : std::string();
        if (_firstScene == EntrySceneName) {
            Engine::Log::Error("You need enter first scene to run");
            return;
        }
        (void)Engine::RoutineScheduler::Start(*this, FirstSceneWait());
        return;
    }
    // The active scene's own preloads run in a separate routine, and the first push does not wait
    // for them.
    if (const TarnSceneModel* entry = active ? _sceneData->GetSceneByName(active->Name()) : nullptr;
        entry && !entry->PreloadingAssets.empty())
        (void)Engine::RoutineScheduler::Start(
            *this, TarnSceneResourcesManager::Default().LoadAsync(entry->PreloadingAssets));
    (void)Engine::RoutineScheduler::Start(*this, FirstScenePush());
}

Engine::Routine TarnSceneManager::FirstScenePush() {
    // Start-up takes the lock without a ticket; commands that come in meanwhile line up behind it.
    _isBusy = true;
    JobLock lock(*this);
    const TarnSceneModel* model = _sceneData->GetSceneByName(_firstScene);
    if (!model) {
        Engine::Log::Error("Scene \"" + _firstScene + "\" is not in the scene list");
        co_return;
    }
    TarnSceneResourcesManager& resources = TarnSceneResourcesManager::Default();
    _currentScenesStack.clear();
    _currentScenesStackDrawOrder.clear();
    if (!model->PreloadingAssets.empty()) co_await resources.LoadAsync(model->PreloadingAssets);
    std::unique_ptr<Engine::Scene> layout = ReadLayout(_firstScene);
    if (!layout) co_return;
    TarnSceneController* loaded = nullptr;
    // Additive keeps the scenes that are already loaded, while the other mode asks the engine for
    // a single scene.
    co_await LoadAndRegister(std::move(layout), _startAsAddScene, loaded);
    if (!loaded) {
        // The scene never came, so its preloads are given back; the empty list means that nothing
        // else holds on to them.
        UnloadUnlisted(model->PreloadingAssets, {});
        co_return;
    }
    co_await FirstSceneRegistered(loaded);
}

Engine::Routine TarnSceneManager::FirstSceneWait() {
    _isBusy = true;
    JobLock lock(*this);
    // The first scene is the active one: loading or loaded already, so only its root is awaited.
    Engine::WaitUntil registered{[this] { return static_cast<bool>(_loadedScene); }};
    // RegisterLoadedScene ends this wait by storing the root's controller.
    co_await registered;
    co_await FirstSceneRegistered(_loadedScene.Get());
}

// Shared end of both start-up paths: enters the scene in the history and the stacks, tells it that
// it is loaded, then plays its show motion. The reference is checked again before the motion
// because OnSceneLoaded may have destroyed the scene.
Engine::Routine TarnSceneManager::FirstSceneRegistered(TarnSceneController* scene) {
    Engine::Ref<TarnSceneController> first(scene);
    _sceneStacks.push_back(_firstScene);
    UpdateSceneStacks(scene, -1);
    scene->OnSceneLoaded({});
    if (first) co_await PlayMotion(first.Get(), true);
}

// --- Queries ---

std::string TarnSceneManager::CurrentSceneName() const {
    // Added scenes do not enter the history, so this names the pushed scene even while others lie
    // over it.
    return _sceneStacks.empty() ? std::string() : _sceneStacks.back();
}

TarnSceneManager::TarnSceneController* TarnSceneManager::Get(const Controllers& scenes, std::int32_t index) {
    // Null means either an index out of range or an entry whose scene has since been destroyed.
    if (index < 0 || static_cast<std::size_t>(index) >= scenes.size()) return nullptr;
    return scenes[static_cast<std::size_t>(index)].Get();
}

// Top-most means added last. With a custom draw position this can differ from TopMostSceneDraw,
// which is the scene drawn last.
TarnSceneManager::TarnSceneController* TarnSceneManager::TopMostScene() const {
    return _currentScenesStack.empty() ? nullptr : _currentScenesStack.back().Get();
}

TarnSceneManager::TarnSceneController* TarnSceneManager::LowestScene() const {
    return _currentScenesStack.empty() ? nullptr : _currentScenesStack.front().Get();
}

TarnSceneManager::TarnSceneController* TarnSceneManager::TopMostSceneDraw() const {
    return _currentScenesStackDrawOrder.empty() ? nullptr : _currentScenesStackDrawOrder.back().Get();
}

TarnSceneManager::TarnSceneController* TarnSceneManager::LowestSceneDraw() const {
    return _currentScenesStackDrawOrder.empty() ? nullptr : _currentScenesStackDrawOrder.front().Get();
}

TarnSceneManager::TarnSceneController* TarnSceneManager::GetSceneByIndex(std::int32_t index) const {
    return Get(_currentScenesStack, index);
}

TarnSceneManager::TarnSceneController* TarnSceneManager::GetSceneByDrawOrder(std::int32_t index) const {
    return Get(_currentScenesStackDrawOrder, index);
}

bool TarnSceneManager::IsShieldShown() const {
    return _shield && _shield->ActiveSelf();
}

// --- Commands ---

bool TarnSceneManager::Refused(const std::string& sceneName) const {
    // Compared with the pushed scene only; a name that is present just as an added scene passes.
    if (sceneName == CurrentSceneName()) {
        Engine::Log::Warning(SameSceneWarning);
        return true;
    }
    // Refused before the lock: a name the list does not know has no layout to wait for.
    if (!_sceneData || !_sceneData->GetSceneByName(sceneName)) {
        Engine::Log::Error("Scene \"" + sceneName + "\" is not in the scene list");
        return true;
    }
    return false;
}

void TarnSceneManager::PushScene(const std::string& sceneName, std::any data) {
    if (Refused(sceneName)) return;
    (void)Engine::RoutineScheduler::Start(*this, PushJob(sceneName, std::move(data)));
}

bool TarnSceneManager::AddScene(const std::string& sceneName, std::any data, std::int32_t sceneOrder) {
    if (Refused(sceneName)) return false;
    (void)Engine::RoutineScheduler::Start(*this, AddJob(sceneName, std::move(data), sceneOrder));
    // True says that the job was started, not that the scene arrived; loading can still fail
    // later.
    return true;
}

void TarnSceneManager::AddQueueScene(const std::string& sceneName, std::any data, std::int32_t sceneOrder) {
    // The same-scene check is not made here. Entries that had to wait get it in ShowNextQueued,
    // against the scene that is current by then.
    if (!_sceneData || !_sceneData->GetSceneByName(sceneName)) {
        Engine::Log::Error("Scene \"" + sceneName + "\" is not in the scene list");
        return;
    }
    (void)Engine::RoutineScheduler::Start(*this, AddQueueJob(sceneName, std::move(data), sceneOrder, false));
}

void TarnSceneManager::PopScene(std::any data) {
    if (_sceneStacks.size() <= 1) {
        Engine::Log::Error(NoHistoryError);
        return;
    }
    (void)Engine::RoutineScheduler::Start(*this, PopJob(std::move(data)));
}

void TarnSceneManager::PopStackScene(std::any data) {
    (void)Engine::RoutineScheduler::Start(*this, PopStackJob(std::move(data)));
}

// The index is looked up once the job has its turn, so it refers to the stacks as earlier jobs
// leave them, not as they are at the call.
void TarnSceneManager::PopSceneAtIndex(std::int32_t index, std::any data) {
    (void)Engine::RoutineScheduler::Start(*this, PopAtJob(index, std::move(data), false));
}

void TarnSceneManager::PopSceneAtDrawIndex(std::int32_t index, std::any data) {
    (void)Engine::RoutineScheduler::Start(*this, PopAtJob(index, std::move(data), true));
}

// --- Jobs ---

Engine::Routine TarnSceneManager::PushJob(std::string sceneName, std::any data) {
    co_await WaitForJobDone();
    JobLock lock(*this);
    // DoPush reports success through this. A plain push has nothing to undo; PopJob is the one
    // that uses it.
    bool ok = false;
    co_await DoPush(std::move(sceneName), std::move(data), ok);
}

Engine::Routine TarnSceneManager::AddJob(std::string sceneName, std::any data, std::int32_t sceneOrder) {
    co_await WaitForJobDone();
    JobLock lock(*this);
    bool ok = false;
    co_await DoAdd(std::move(sceneName), std::move(data), sceneOrder, ok);
}

Engine::Routine TarnSceneManager::AddQueueJob(std::string sceneName, std::any data, std::int32_t sceneOrder,
                                              bool dequeued) {
    co_await WaitForJobDone();
    JobLock lock(*this);
    // Queueing A, B and C shows A and stores B and C. Removing A then starts B with `dequeued`
    // set, which skips this block because `_processQueue` is still true.
    if (!dequeued) {
        if (_processQueue) {
            _currentQueueScene.push_back({std::move(sceneName), std::move(data), sceneOrder});
            co_return;
        }
        _processQueue = true;
    }
    bool ok = false;
    co_await DoAdd(std::move(sceneName), std::move(data), sceneOrder, ok);
    // No removal would ever show the next one: a queued scene that never came is gone already.
    if (!ok) {
        // Freed before the next job is started, so that job can take the lock at once unless
        // others are in line.
        lock.Release();
        ShowNextQueued();
    }
}

Engine::Routine TarnSceneManager::PopJob(std::any data) {
    co_await WaitForJobDone();
    JobLock lock(*this);
    // Another job may have gone back while this one waited.
    if (_sceneStacks.size() <= 1) {
        Engine::Log::Error(NoHistoryError);
        co_return;
    }
    // With the history A, B, C, both C and B come off and the push puts B back, leaving A, B.
    std::string current = std::move(_sceneStacks.back());
    _sceneStacks.pop_back();
    // The push adds the target again.
    std::string target = std::move(_sceneStacks.back());
    _sceneStacks.pop_back();
    bool ok = false;
    // The target is passed as a copy, since it is needed again if the push fails.
    co_await DoPush(target, std::move(data), ok);
    if (!ok) {
        // Restored in the reverse order of removal, so A, B, C reads as before.
        _sceneStacks.push_back(std::move(target));
        _sceneStacks.push_back(std::move(current));
    }
}

Engine::Routine TarnSceneManager::PopStackJob(std::any data) {
    co_await WaitForJobDone();
    JobLock lock(*this);
    // With no added scene left to remove, the pop goes back in the history instead.
    if (_currentScenesStack.size() < 2) {
        // PopScene starts a job of its own, which needs the lock held here.
        lock.Release();
        PopScene(std::move(data));
        co_return;
    }
    co_await DoPopCurrentSceneStack(TopMostScene(), std::move(data), lock);
}

Engine::Routine TarnSceneManager::PopAtJob(std::int32_t index, std::any data, bool byDrawOrder) {
    co_await WaitForJobDone();
    JobLock lock(*this);
    TarnSceneController* scene = byDrawOrder ? GetSceneByDrawOrder(index) : GetSceneByIndex(index);
    if (!scene) {
        Engine::Log::Error("Cant pop scene at index : " + std::to_string(index));
        co_return;
    }
    co_await DoPopCurrentSceneStack(scene, std::move(data), lock);
}

Engine::Routine TarnSceneManager::DoPush(std::string sceneName, std::any data, bool& ok) {
    // The -1 means no time limit; the end of the job hides the shield.
    ShowShield(-1);
    const TarnSceneModel* model = _sceneData->GetSceneByName(sceneName);
    if (!model) {
        Engine::Log::Error("Scene \"" + sceneName + "\" is not in the scene list");
        co_return;
    }
    // Read before anything is taken down, so a layout that cannot be read leaves the current
    // scenes in place.
    std::unique_ptr<Engine::Scene> layout = ReadLayout(sceneName);
    if (!layout) co_return;
    Engine::Ref<TarnSceneController> main(LowestScene());
    // Only the lowest scene plays its hide motion; scenes added over it go without one.
    if (main) co_await PlayMotion(main.Get(), false);
    // Listeners get null when there was no lowest scene or it was destroyed during its motion.
    OnSceneRemoved.Raise(main.Get());
    std::vector<Preloads> remembered;
    // The loop runs over a copy, so a handler that changes the stacks cannot upset it.
    for (const auto& scene : Controllers(_currentScenesStack)) {
        if (!scene) continue;
        if (const TarnSceneModel* entry = ModelOf(scene.Get())) {
            scene->OnSceneUnLoaded();
            // The lists are kept until the new scene has loaded, because the stacks that lead to
            // them are emptied below.
            remembered.push_back(entry->PreloadingAssets);
        }
    }
    _currentScenesStack.clear();
    _currentScenesStackDrawOrder.clear();
    TarnSceneResourcesManager& resources = TarnSceneResourcesManager::Default();
    if (!model->PreloadingAssets.empty()) co_await resources.LoadAsync(model->PreloadingAssets);
    TarnSceneController* loaded = nullptr;
    co_await LoadAndRegister(std::move(layout), false, loaded);
    // The new scene stays (if it came): what it lists is kept.
    std::vector<const TarnSceneModel*> staying;
    if (loaded) staying.push_back(model);
    // Released only after the new preloads are in, so an asset on both lists stays loaded. If the
    // old scene lists X and Y and the new one Y and Z, only X goes.
    for (const Preloads& leaving : remembered) UnloadUnlisted(leaving, staying);
    if (!loaded) {
        UnloadUnlisted(model->PreloadingAssets, {});
        co_return;
    }
    Engine::Ref<TarnSceneController> scene(loaded);
    OnSceneLoaded.Raise(loaded);
    // A listener may have destroyed the scene. `ok` is then still false and the name does not
    // enter the history.
    if (!scene) co_return;
    _sceneStacks.push_back(sceneName);
    UpdateSceneStacks(loaded, -1);
    loaded->OnSceneLoaded(data);
    // Set before the motion: the scene is in place by now, and a motion that fails to finish does
    // not undo the push.
    ok = true;
    if (scene) co_await PlayMotion(scene.Get(), true);
    // The oldest names go first. With a limit of 3, the history A, B, C, D becomes B, C, D.
    if (_sceneStacks.size() > static_cast<std::size_t>(_maxStackCount))
        _sceneStacks.erase(_sceneStacks.begin(),
                           _sceneStacks.end() - static_cast<std::ptrdiff_t>(_maxStackCount));
}

Engine::Routine TarnSceneManager::DoAdd(std::string sceneName, std::any data, std::int32_t sceneOrder,
                                        bool& ok) {
    ShowShield(-1);
    const TarnSceneModel* model = _sceneData->GetSceneByName(sceneName);
    if (!model) {
        Engine::Log::Error("Scene \"" + sceneName + "\" is not in the scene list");
        co_return;
    }
    std::unique_ptr<Engine::Scene> layout = ReadLayout(sceneName);
    if (!layout) co_return;
    TarnSceneResourcesManager& resources = TarnSceneResourcesManager::Default();
    if (!model->PreloadingAssets.empty()) co_await resources.LoadAsync(model->PreloadingAssets);
    TarnSceneController* loaded = nullptr;
    co_await LoadAndRegister(std::move(layout), true, loaded);
    if (!loaded) {
        // Assets that the scenes still in the stack list are kept; only what this scene alone
        // brought in is released.
        UnloadUnlisted(model->PreloadingAssets, ModelsOf(_currentScenesStack));
        co_return;
    }
    Engine::Ref<TarnSceneController> scene(loaded);
    OnSceneAdded.Raise(loaded);
    if (!scene) co_return;
    // Done before the new scene enters the stacks, so TopMostScene still gives the scene being
    // covered and that one receives the calls.
    if (!_currentScenesStack.empty()) {
        PlaceAddedRoot(loaded);
        if (TarnSceneController* top = TopMostScene()) {
            top->OnSceneAdded(loaded);
            top->OnSceneBeingDeactive();
        }
    }
    // The handlers above may have destroyed the new scene, and a dead one must not enter the
    // stacks.
    if (!scene) co_return;
    // The history is left alone, so a later PopScene goes back from the pushed scene and not from
    // this one.
    UpdateSceneStacks(loaded, sceneOrder);
    loaded->OnSceneLoaded(data);
    ok = true;
    if (scene) co_await PlayMotion(scene.Get(), true);
}

Engine::Routine TarnSceneManager::DoPopCurrentSceneStack(TarnSceneController* popScene, std::any data,
                                                         JobLock& lock) {
    // The lowest scene is the pushed one. Removing it means going back in the history, which is a
    // job of its own and needs the lock.
    if (popScene == LowestScene()) {
        lock.Release();
        PopScene(std::move(data));
        co_return;
    }
    ShowShield(-1);
    Engine::Ref<TarnSceneController> popped(popScene);
    // Name and model are taken now, because the scene may be gone once the motion is over.
    const std::string name = popScene->GetNode()->Name();
    const TarnSceneModel* model = ModelOf(popScene);
    // Taken off both stacks first, so that the lookups below for remaining preloads and for the
    // top-most scene no longer find it.
    Remove(_currentScenesStack, popScene);
    Remove(_currentScenesStackDrawOrder, popScene);
    co_await PlayMotion(popScene, false);
    if (popped) popped->OnSceneUnLoaded();
    OnSceneRemoved.Raise(popped.Get());
    Engine::SceneManager::UnloadScene(name);
    // PlaceAddedRoot may have moved this root under the lowest scene, so it is destroyed in
    // addition to unloading its scene.
    if (popped) popped->GetNode()->Destroy();
    if (model) UnloadUnlisted(model->PreloadingAssets, ModelsOf(_currentScenesStack));
    // The top-most scene gets both calls even when the removed one lay below it.
    if (TarnSceneController* top = TopMostScene()) {
        top->OnSceneRemoved(data);
        top->OnSceneBeingActive(data);
    }
    lock.Release();
    ShowNextQueued();
}

void TarnSceneManager::ShowNextQueued() {
    while (!_currentQueueScene.empty()) {
        QueueSceneData next = std::move(_currentQueueScene.front());
        _currentQueueScene.pop_front();
        // An entry that is refused now is dropped and the next one is tried, so it cannot block
        // the queue.
        if (Refused(next.SceneName)) continue;
        (void)Engine::RoutineScheduler::Start(
            *this, AddQueueJob(std::move(next.SceneName), std::move(next.Data), next.Order, true));
        // One scene at a time: `_processQueue` stays true, and the rest waits for the next removal
        // or a failed load.
        return;
    }
    // Nothing was started, so the next AddQueueScene shows its scene directly.
    _processQueue = false;
}

std::unique_ptr<Engine::Scene> TarnSceneManager::ReadLayout(const std::string& sceneName) {
    // Turns a load error into a log line and null, so callers can end their job with a plain
    // check; other exceptions pass through.
    try {
        return Engine::SceneLoader::Load(sceneName);
    } catch (const Engine::SceneLoadError& error) {
        Engine::Log::Error(error.what());
        return nullptr;
    }
}

Engine::Routine TarnSceneManager::LoadAndRegister(std::unique_ptr<Engine::Scene> layout, bool additive,
                                                  TarnSceneController*& loaded) {
    // Copied now, because the layout is moved away before the name is needed for the error below.
    const std::string name = layout->Name();
    _loadedScene = nullptr;
    // Opened before the scene is added, so a root that registers while it is being added is
    // accepted.
    _awaitingRegistration = true;
    Engine::Scene& scene = Engine::SceneManager::AddScene(
        std::move(layout), additive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single);
    const Engine::Scene* added = &scene;
    // The second condition ends the wait for a scene that loads completely without a usable root;
    // it is unloaded again below and `loaded` stays null.
    Engine::WaitUntil arrived{[this, added] { return _loadedScene || IsLoaded(added); }};
    co_await arrived;
    _awaitingRegistration = false;
    loaded = _loadedScene.Get();
    if (loaded) co_return;
    Engine::Log::Error("Scene \"" + name + "\" has no scene root");
    Engine::SceneManager::UnloadScene(name);
}

Engine::Routine TarnSceneManager::PlayMotion(TarnSceneController* scene, bool show) {
    auto* motion = scene->GetNode()->GetComponent<Motion::TarnSceneMotion>();
    if (!motion) co_return;
    const std::string name = scene->GetNode()->Name();
    // A show motion that states 0.5 seconds may run for 0.5 plus MotionGraceSeconds before it is
    // cut off.
    const float limit = (show ? motion->TimePlayShow() : motion->TimePlayHide()) + MotionGraceSeconds;
    const Engine::RoutineHandle playing =
        Engine::RoutineScheduler::Start(*motion, show ? motion->PlayShow() : motion->PlayHide());
    // Unscaled: a paused game must not end a motion early.
    float waited = 0;
    long long countedFrame = Engine::Time::FrameCount();
    Engine::WaitUntil over{[&] {
        if (!Engine::RoutineScheduler::IsRunning(playing)) return true;
        // The condition may be asked more than once in a frame. The frame number makes each frame
        // count once, so two checks in a 0.02 second frame add 0.02 and not 0.04.
        if (Engine::Time::FrameCount() != countedFrame) {
            countedFrame = Engine::Time::FrameCount();
            waited += Engine::Time::UnscaledDeltaTime();
        }
        return waited >= limit;
    }};
    co_await over;
    if (!Engine::RoutineScheduler::IsRunning(playing)) co_return;
    // A motion that overruns is stopped and logged, and the job carries on; otherwise it would
    // hold the lock and block later commands.
    Engine::RoutineScheduler::Stop(playing);
    Engine::Log::Error("Scene motion of \"" + name + "\" did not finish");
}

void TarnSceneManager::RegisterLoadedScene(Engine::Node* root) {
    if (!root) return;
    if (!_awaitingRegistration) {
        Engine::Log::Warning("Scene root \"" + root->Name() +
                             "\" registered while no scene was loading; it is ignored");
        return;
    }
    // A root without a controller is no scene root: the job fails once the scene has loaded.
    if (auto* controller = root->GetComponent<TarnSceneController>()) {
        _loadedScene = controller;
        // Closes the window at once, so a second root of the same scene is ignored with the
        // warning above.
        _awaitingRegistration = false;
    }
}

// --- Stacks and cameras ---

void TarnSceneManager::UpdateSceneStacks(TarnSceneController* scene, std::int32_t sceneOrder) {
    // The count before the insertion is also the highest valid position: with two scenes present,
    // 0, 1 and 2 are accepted, and 3 is drawn on top with a warning.
    const auto before = static_cast<std::int32_t>(_currentScenesStack.size());
    _currentScenesStack.emplace_back(scene);
    if (sceneOrder < -1 || sceneOrder > before) {
        Engine::Log::Warning("Draw position " + std::to_string(sceneOrder) + " of scene \"" +
                             scene->GetNode()->Name() + "\" is out of range; it is drawn on top");
        sceneOrder = -1;
    }
    if (sceneOrder != -1) {
        _currentScenesStackDrawOrder.insert(_currentScenesStackDrawOrder.begin() + sceneOrder, scene);
        // An insertion moves the scenes above it, so all are numbered again. Putting C at position
        // 1 of A, B gives A, C, B, and B's cameras move from index 1 to 2.
        for (std::size_t i = 0; i < _currentScenesStackDrawOrder.size(); ++i)
            if (TarnSceneController* drawn = _currentScenesStackDrawOrder[i].Get())
                SetupSceneCameras(drawn, static_cast<std::int32_t>(i));
    } else {
        _currentScenesStackDrawOrder.emplace_back(scene);
        SetupSceneCameras(scene, static_cast<std::int32_t>(_currentScenesStackDrawOrder.size() - 1));
    }
    ArrangeSceneStacks();
}

void TarnSceneManager::SetupSceneCameras(TarnSceneController* scene, std::int32_t sceneIndex) {
    const auto* root = scene->GetNode()->GetComponent<TarnSceneRoot>();
    if (!root) return;
    std::vector<Engine::Camera*> cameras = root->Cameras();
    // Cameras of equal depth keep the order of the root's list. The depths given below rise in
    // this order, so running this again does not reshuffle them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Engine::Camera* a, const Engine::Camera* b) { return a->depth < b->depth; });
    std::int32_t number = 1;
    for (Engine::Camera* camera : cameras) {
        Engine::AudioListener* listener = TarnSceneRoot::AudioListenerOf(*camera);
        // Each listener is switched off first, and only the first camera of the scene at draw
        // index 0 gets its own back, so scenes drawn higher do not compete for the sound.
        if (listener) listener->SetEnabled(false);
        if (sceneIndex != 0) {
            // Scenes above the bottom one clear depth only, which leaves the picture drawn beneath
            // them visible.
            camera->clearFlags = Engine::CameraClearFlags::Depth;
        } else {
            // An earlier call may have set this camera to depth-only clearing, so the recorded
            // mode is restored rather than the current one kept.
            camera->clearFlags = root->RecordedClearMode(camera);
            if (number == 1 && listener) listener->SetEnabled(true);
        }
        // The second camera of the scene at index 2 gets 2 * DEPTH_DISTANCE + 2. Scenes do not
        // overlap as long as none has more than DEPTH_DISTANCE cameras.
        camera->depth = static_cast<float>(sceneIndex * DEPTH_DISTANCE + number);
        ++number;
    }
}

void TarnSceneManager::PlaceAddedRoot(TarnSceneController* scene) {
    TarnSceneController* lowest = LowestScene();
    const auto* lowestRoot = lowest ? lowest->GetNode()->GetComponent<TarnSceneRoot>() : nullptr;
    Engine::Node* stacks = lowestRoot ? lowestRoot->SceneStacks() : nullptr;
    if (!stacks) {
        Engine::Log::Warning("Scene \"" + (lowest ? lowest->GetNode()->Name() : std::string()) +
                             "\" has no _sceneStacks; \"" + scene->GetNode()->Name() +
                             "\" stays a root of its own scene");
        return;
    }
    scene->GetNode()->SetParent(stacks, true);
}

void TarnSceneManager::ArrangeSceneStacks() {
    TarnSceneController* lowest = LowestScene();
    const auto* lowestRoot = lowest ? lowest->GetNode()->GetComponent<TarnSceneRoot>() : nullptr;
    Engine::Node* stacks = lowestRoot ? lowestRoot->SceneStacks() : nullptr;
    if (!stacks) return;
    // Only roots that sit under the stacks node are counted. With the draw order lowest, C, B,
    // where just C and B are under it, C gets 0 and B gets 1.
    int sibling = 0;
    for (const auto& drawn : _currentScenesStackDrawOrder)
        if (drawn && drawn->GetNode()->Parent() == stacks) drawn->GetNode()->SetSiblingIndex(sibling++);
}

// --- Shield ---

void TarnSceneManager::ShowShield(float timeOut) {
    // A timer left from an earlier call would otherwise hide the shield that is being shown now.
    Engine::RoutineScheduler::Stop(_shieldTimeOut);
    _shieldTimeOut = {};
    // Built on first use under the manager's node and reused afterwards. If that fails, the error
    // is logged and the job goes on without a shield.
    if (!_shield) {
        try {
            _shield = Engine::SceneLoader::Instantiate(ShieldTemplate, GetNode());
        } catch (const Engine::SceneLoadError& error) {
            Engine::Log::Error(error.what());
            return;
        }
    }
    _shield->SetActive(true);
    if (timeOut == -1) return;
    // The lambda captures nothing on purpose: parameters live in the routine's own frame, while
    // captures would die with the lambda object when this function returns.
    auto hideLater = [](TarnSceneManager& manager, float seconds) -> Engine::Routine {
        co_await Engine::WaitSeconds{seconds};
        manager.HideShield();
    };
    _shieldTimeOut = Engine::RoutineScheduler::Start(*this, hideLater(*this, timeOut));
}

void TarnSceneManager::HideShield() {
    Engine::RoutineScheduler::Stop(_shieldTimeOut);
    _shieldTimeOut = {};
    if (_shield) _shield->SetActive(false);
}

// --- Preloads ---

void TarnSceneManager::UnloadUnlisted(const Preloads& leaving,
                                      const std::vector<const TarnSceneModel*>& staying) {
    // Type and path together identify an asset, so the same path listed under another type does
    // not keep it.
    std::set<std::pair<ResourcesManagement::AssetsType, std::string>> kept;
    for (const TarnSceneModel* model : staying)
        for (const auto& asset : model->PreloadingAssets) kept.emplace(asset.Type, asset.Path);
    Preloads dropped;
    for (const auto& asset : leaving)
        if (!kept.contains({asset.Type, asset.Path})) dropped.push_back(asset);
    TarnSceneResourcesManager::Default().Unload(dropped);
    Engine::Resources::ReleaseUnusedSprites();
}

const TarnSceneModel* TarnSceneManager::ModelOf(const TarnSceneController* scene) const {
    // Relies on the root node bearing the scene's name from the list. With any other name there is
    // no model, and the scene's preloads are then not counted as in use.
    return _sceneData ? _sceneData->GetSceneByName(scene->GetNode()->Name()) : nullptr;
}

std::vector<const TarnSceneModel*> TarnSceneManager::ModelsOf(const Controllers& scenes) const {
    std::vector<const TarnSceneModel*> models;
    // Destroyed scenes and those without a list entry are passed over, so the result can be
    // shorter than the stack.
    for (const auto& scene : scenes)
        if (scene)
            if (const TarnSceneModel* model = ModelOf(scene.Get())) models.push_back(model);
    return models;
}

void TarnSceneManager::Remove(Controllers& scenes, const TarnSceneController* scene) {
    std::erase_if(scenes, [scene](const auto& entry) { return entry.Get() == scene; });
}

}  // namespace TarnFramework::SceneManager
