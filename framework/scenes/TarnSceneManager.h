#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Object.h"
#include "framework/scenes/TarnAsset.h"
#include "framework/scenes/TarnSceneController.h"
#include "services/MonoSingleton.h"

namespace Engine {
class Node;
class Scene;
}  // namespace Engine

namespace TarnFramework::SceneManager {

struct TarnSceneData;
struct TarnSceneModel;

// The framework's scenes as a stack: one pushed scene (its names form the history that going
// back walks), scenes added over it, and a queue of added scenes shown one at a time.
//
//     TarnSceneManager::Instance()->PushScene("GalleryPages");
//     TarnSceneManager::Instance()->AddScene("GalleryPopup", {}, 1);   // drawn second
//     TarnSceneManager::Instance()->PopStackScene();
//
// Every command returns at once and runs as a job on the manager; jobs take turns, first come
// first served. A job preloads the scene's assets, shields input until the scene's root has
// registered and its show motion is over, tells the scene controllers concerned and layers the
// cameras: the scene at draw position p owns the depths p*10+1 upward.
//
// Lives on a node of the entry scene "GameEntry", whose layout sets the fields "_firstScene",
// "_startAsAddScene" and "_maxStackCount".
class TarnSceneManager : public Singleton::MonoSingleton<TarnSceneManager> {
public:
    using TarnSceneController = Automation::TarnSceneController;
    using OnSceneChangeEvent = Engine::Event<TarnSceneController*>;

    // The camera depth band of one stacked scene.
    static constexpr std::int32_t DEPTH_DISTANCE = 10;
    // How long past its own time a motion may run before the manager stops waiting for it.
    static constexpr float MotionGraceSeconds = 5;
    // The shield's template, at the top of the assets folder.
    static constexpr std::string_view ShieldTemplate = "TarnSceneShield";
    static constexpr std::int32_t ShieldSortingOrder = 9999;

    struct QueueSceneData {
        std::string SceneName;
        std::any Data;
        std::int32_t Order = -1;  // draw position, -1 for on top
    };

    // For outside listeners. OnSceneUnLoaded is never raised.
    OnSceneChangeEvent OnSceneLoaded;
    OnSceneChangeEvent OnSceneUnLoaded;
    OnSceneChangeEvent OnSceneAdded;
    OnSceneChangeEvent OnSceneRemoved;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    // For an entry built in code: before the node is awoken.
    void SetFirstScene(std::string firstScene) { _firstScene = std::move(firstScene); }
    void SetStartAsAddScene(bool startAsAddScene) { _startAsAddScene = startAsAddScene; }
    void SetMaxStackCount(std::int32_t maxStackCount) { _maxStackCount = maxStackCount; }

    // The last pushed name; empty when there is none.
    std::string CurrentSceneName() const;
    const std::vector<std::string>& SceneHistory() const { return _sceneStacks; }
    TarnSceneController* TopMostScene() const;
    TarnSceneController* LowestScene() const;
    TarnSceneController* TopMostSceneDraw() const;
    TarnSceneController* LowestSceneDraw() const;
    // None when `index` is negative or past the end.
    TarnSceneController* GetSceneByIndex(std::int32_t index) const;
    TarnSceneController* GetSceneByDrawOrder(std::int32_t index) const;
    std::size_t SceneCount() const { return _currentScenesStack.size(); }
    bool IsBusy() const { return _isBusy; }
    bool IsShieldShown() const;

    void PushScene(const std::string& sceneName, std::any data = {});
    // False when refused (the current pushed scene's name, or a name not in the scene list).
    bool AddScene(const std::string& sceneName, std::any data = {}, std::int32_t sceneOrder = -1);
    void AddQueueScene(const std::string& sceneName, std::any data = {}, std::int32_t sceneOrder = -1);
    void PopScene(std::any data = {});
    void PopStackScene(std::any data = {});
    void PopSceneAtIndex(std::int32_t index, std::any data = {});
    void PopSceneAtDrawIndex(std::int32_t index, std::any data = {});
    // -1: no time-out. A new show cancels a pending time-out.
    void ShowShield(float timeOut = -1);
    void HideShield();
    // Called by a scene root when it is created.
    void RegisterLoadedScene(Engine::Node* root);

private:
    using Controllers = std::vector<Engine::Ref<TarnSceneController>>;
    using Preloads = std::vector<ResourcesManagement::TarnAsset>;

    // The job lock, held from its taking to the end of the job whichever way the job ends.
    class JobLock {
    public:
        explicit JobLock(TarnSceneManager& manager);
        ~JobLock();
        JobLock(const JobLock&) = delete;
        JobLock& operator=(const JobLock&) = delete;
        void Release();

    private:
        Engine::Ref<TarnSceneManager> _manager;
        bool _held = true;
    };

    bool Refused(const std::string& sceneName) const;
    Engine::Routine WaitForJobDone();
    void EndJob();

    Engine::Routine FirstScenePush();
    Engine::Routine FirstSceneWait();
    Engine::Routine FirstSceneRegistered(TarnSceneController* scene);
    Engine::Routine PushJob(std::string sceneName, std::any data);
    Engine::Routine AddJob(std::string sceneName, std::any data, std::int32_t sceneOrder);
    // `dequeued`: the scene comes off the queue, which stays in use.
    Engine::Routine AddQueueJob(std::string sceneName, std::any data, std::int32_t sceneOrder, bool dequeued);
    Engine::Routine PopJob(std::any data);
    Engine::Routine PopStackJob(std::any data);
    Engine::Routine PopAtJob(std::int32_t index, std::any data, bool byDrawOrder);
    // The bodies, run with the lock held; `ok` says whether the scene came.
    Engine::Routine DoPush(std::string sceneName, std::any data, bool& ok);
    Engine::Routine DoAdd(std::string sceneName, std::any data, std::int32_t sceneOrder, bool& ok);
    Engine::Routine DoPopCurrentSceneStack(TarnSceneController* popScene, std::any data, JobLock& lock);
    // Loads the parsed scene and waits for its root; none (logged, the scene unloaded) if
    // no root with a controller registered by the time the scene had loaded.
    Engine::Routine LoadAndRegister(std::unique_ptr<Engine::Scene> layout, bool additive,
                                    TarnSceneController*& loaded);
    // The scene's layout, read before anything changes; none (logged) when it cannot be read.
    static std::unique_ptr<Engine::Scene> ReadLayout(const std::string& sceneName);
    Engine::Routine PlayMotion(TarnSceneController* scene, bool show);
    void ShowNextQueued();

    void UpdateSceneStacks(TarnSceneController* scene, std::int32_t sceneOrder);
    void SetupSceneCameras(TarnSceneController* scene, std::int32_t sceneIndex);
    // Orders the roots under the lowest scene's stack node as they are drawn.
    void ArrangeSceneStacks();
    void PlaceAddedRoot(TarnSceneController* scene);
    // Drops the paths of `leaving` that no scene in `staying` lists, then lets unused assets go.
    void UnloadUnlisted(const Preloads& leaving, const std::vector<const TarnSceneModel*>& staying);
    std::vector<const TarnSceneModel*> ModelsOf(const Controllers& scenes) const;
    const TarnSceneModel* ModelOf(const TarnSceneController* scene) const;
    static TarnSceneController* Get(const Controllers& scenes, std::int32_t index);
    static void Remove(Controllers& scenes, const TarnSceneController* scene);

    std::string _firstScene;
    bool _startAsAddScene = false;
    std::int32_t _maxStackCount = 20;
    bool _processQueue = false;
    bool _isBusy = false;
    const TarnSceneData* _sceneData = nullptr;
    Engine::Ref<TarnSceneController> _loadedScene;
    // A scene is loading and its root's registration is awaited. Set from creation: the first
    // scene's root may register before the manager's own creation step.
    bool _awaitingRegistration = true;
    Engine::Ref<Engine::Node> _shield;
    Engine::RoutineHandle _shieldTimeOut;
    std::vector<std::string> _sceneStacks;
    Controllers _currentScenesStack;
    Controllers _currentScenesStackDrawOrder;
    std::deque<QueueSceneData> _currentQueueScene;
    // Jobs waiting for the lock, by ticket, in the order they asked.
    std::deque<std::uint64_t> _lockQueue;
    std::uint64_t _nextTicket = 0;
};

}  // namespace TarnFramework::SceneManager
