/*
 * Checks the order of component hooks and what happens to nodes and scenes as they are loaded,
 * replaced, deactivated and destroyed. Recorder components, placed by the JSON layouts or added by
 * the tests, append a line to one shared trace for each hook, and most tests compare that trace
 * with an expected list. Loads made outside a frame take effect at once, while FrameLoop::Tick is
 * what brings Start and Update. A test therefore usually loads, ticks once to get the opening
 * hooks over with, clears the trace, and then does what it wants to observe.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;

namespace {

// One list for the whole process, handed out by reference, so recorders, listeners and tests all
// write to it. It outlives each test, which is why SetUp empties it.
std::vector<std::string>& HookTrace() {
    static std::vector<std::string> trace;
    return trace;
}

// Writes every hook it gets, with its node's name, to the trace.
class Recorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Only the first Update is noted, so expected lists don't depend on how many frames run, and
    // counting "Update" lines counts components, not frames.
    void Update(float) override {
        if (_updates++ == 0) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Unfocus"); }
    void OnBackKey() override { Note("Back"); }

private:
    // An entry reads like "FirstChild.Awake". Scene-loaded listeners push their own lines between
    // these, which makes their place in the order testable.
    void Note(const std::string& hook) { HookTrace().push_back(GetNode()->Name() + "." + hook); }
    int _updates = 0;
};
// Registration lets the JSON layouts name this type. The components declared inside single tests
// aren't registered, as those tests add them in code.
BJ_REGISTER_COMPONENT(Recorder);

class SceneTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared after the base SetUp, so each test begins with an empty trace.
        HookTrace().clear();
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("scene_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder / "Scenes");
        SceneLoader::SetPathResolver([this](std::string_view p) { return folder / p; });
        // Each scene gets a root named after itself and one child with "Child" appended, for
        // example First with FirstChild, both carrying a Recorder. The expected traces rely on
        // these names.
        for (const char* name : {"First", "Second", "Overlay"})
            Write(name, std::string(R"({"root": {"name": ")") + name +
                            R"(", "components": [{"type": "Recorder"}], "children": [{"name": ")" + name +
                            R"(Child", "components": [{"type": "Recorder"}]}]}})");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SceneLoader::SetPathResolver({});
        std::filesystem::remove_all(folder);
    }
    // Takes the bare scene name, adds the folder and extension, and replaces any file of that
    // name.
    void Write(const std::string& scene, const std::string& json) {
        std::ofstream(folder / "Scenes" / (scene + ".json")) << json;
    }
    // Returns the scene names in the order in which SceneManager lists them, so comparisons check
    // the order as well.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (Scene* s : SceneManager::LoadedScenes()) names.push_back(s->Name());
        return names;
    }
    std::filesystem::path folder;
};

TEST_F(SceneTest, ASingleLoadRunsTheHooksInTheOrderTheGameReliesOn) {
    SceneManager::LoadScene("First");
    // Gets First past Start and Update, so that after the clear its only remaining hooks are those
    // of being unloaded.
    FrameLoop::Tick(0.1f);
    HookTrace().clear();
    auto handle = SceneManager::AddSceneLoadedListener([](Scene& scene, LoadSceneMode mode) {
        HookTrace().push_back("loaded " + scene.Name() +
                              (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    SceneManager::LoadScene("Second");
    FrameLoop::Tick(0.1f);
    // The old scene goes first, with OnDisable on both nodes before OnDestroy on either. The new
    // scene then gets Awake and OnEnable node by node, parent before child. The listener runs
    // next, before any Start, and all Starts come before the first Update.
    EXPECT_EQ(HookTrace(), (std::vector<std::string>{
                               "First.OnDisable", "FirstChild.OnDisable", "First.OnDestroy",
                               "FirstChild.OnDestroy", "Second.Awake", "Second.OnEnable", "SecondChild.Awake",
                               "SecondChild.OnEnable", "loaded Second single", "Second.Start",
                               "SecondChild.Start", "Second.Update", "SecondChild.Update"}));
    SceneManager::RemoveSceneLoadedListener(handle);
    HookTrace().clear();
    SceneManager::LoadScene("First", LoadSceneMode::Additive);
    // The load itself did happen; only the line of the removed listener must be absent.
    EXPECT_EQ(std::count(HookTrace().begin(), HookTrace().end(), "loaded First additive"), 0);
}

// Scene-loaded listeners that change the list while a load notifies them: each row says what the
// first listener does, and which listeners the first and the second load then call.
TEST_F(SceneTest, SceneLoadedListenersMayChangeTheListWhileTheyAreNotified) {
    // firstDoes receives the handles of both listeners, a as self and b as other, and runs inside
    // a's own call.
    struct Case {
        const char* name;
        std::function<void(SceneLoadedHandle& self, SceneLoadedHandle& other)> firstDoes;
        std::vector<std::string> firstLoad;
        std::vector<std::string> secondLoad;
    };
    // Removing b during a's call takes effect in the same round, so b isn't called at all. A
    // listener that removes itself doesn't make the next one lose its turn. One that is added
    // during a round, c, waits for the next load.
    const std::vector<Case> cases = {
        {"RemovesTheNext",
         [](SceneLoadedHandle&, SceneLoadedHandle& other) { SceneManager::RemoveSceneLoadedListener(other); },
         {"a"},
         {"a"}},
        {"RemovesItself",
         [](SceneLoadedHandle& self, SceneLoadedHandle&) { SceneManager::RemoveSceneLoadedListener(self); },
         {"a", "b"},
         {"b"}},
        {"AddsOne",
         [](SceneLoadedHandle&, SceneLoadedHandle&) {
             (void)SceneManager::AddSceneLoadedListener(
                 [](Scene&, LoadSceneMode) { HookTrace().push_back("c"); });
         },
         {"a", "b"},
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Listeners of the previous row must be gone by now: they would add extra letters to the
        // trace, and the first one refers to locals of an iteration that has ended.
        FrameLoop::Reset();
        // Declared before the listeners because the first one captures them by reference; it reads
        // both handles only when a load calls it, after they have been assigned.
        SceneLoadedHandle a, b;
        bool acted = false;
        a = SceneManager::AddSceneLoadedListener([&](Scene&, LoadSceneMode) {
            HookTrace().push_back("a");
            // Limits the action to the first load, so the second load shows its lasting effect and
            // doesn't repeat it.
            if (!acted) c.firstDoes(a, b);
            acted = true;
        });
        b = SceneManager::AddSceneLoadedListener([](Scene&, LoadSceneMode) { HookTrace().push_back("b"); });
        HookTrace().clear();
        // An empty scene built in memory has no recorders, so the trace holds nothing but the
        // listeners' letters.
        SceneManager::AddScene(std::make_unique<Scene>("One"), LoadSceneMode::Additive);
        // A copy is needed, since HookTrace returns the live list and the next line clears it.
        std::vector<std::string> first = HookTrace();
        HookTrace().clear();
        SceneManager::AddScene(std::make_unique<Scene>("Two"), LoadSceneMode::Additive);
        EXPECT_EQ(first, c.firstLoad);
        EXPECT_EQ(HookTrace(), c.secondLoad);
    }
}

TEST_F(SceneTest, AnAdditiveLoadKeepsTheCurrentSceneAndNotifiesBetweenAwakeAndStart) {
    SceneManager::LoadScene("First");
    FrameLoop::Tick(0.1f);
    HookTrace().clear();
    (void)SceneManager::AddSceneLoadedListener([](Scene& scene, LoadSceneMode mode) {
        // Adding the active scene's name shows that First is still active at the moment the
        // listener is told about Overlay.
        HookTrace().push_back("loaded " + scene.Name() +
                              (mode == LoadSceneMode::Single ? " single" : " additive") + ", active " +
                              SceneManager::ActiveScene()->Name());
    });
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    FrameLoop::Tick(0.1f);
    // No line of First appears: it is neither disabled nor destroyed, and its second Update goes
    // unrecorded because Recorder notes only the first.
    EXPECT_EQ(HookTrace(),
              (std::vector<std::string>{"Overlay.Awake", "Overlay.OnEnable", "OverlayChild.Awake",
                                        "OverlayChild.OnEnable", "loaded Overlay additive, active First",
                                        "Overlay.Start", "OverlayChild.Start", "Overlay.Update",
                                        "OverlayChild.Update"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Overlay"}));
}

TEST_F(SceneTest, SingleReplacesAllScenesAdditiveAddsBesideThem) {
    // Each row loads First and Second side by side and then Overlay in the given mode. Single
    // leaves Overlay alone; Additive appends it to the list and keeps First as the active scene.
    const struct {
        LoadSceneMode mode;
        std::vector<std::string> scenes;
    } cases[] = {
        {LoadSceneMode::Single, {"Overlay"}},
        {LoadSceneMode::Additive, {"First", "Second", "Overlay"}},
    };
    for (const auto& c : cases) {
        FrameLoop::Reset();
        SceneManager::LoadScene("First");
        SceneManager::LoadScene("Second", LoadSceneMode::Additive);
        SceneManager::LoadScene("Overlay", c.mode);
        EXPECT_EQ(Names(), c.scenes);
        EXPECT_EQ(SceneManager::ActiveScene()->Name(), c.mode == LoadSceneMode::Single ? "Overlay" : "First");
    }
}

TEST_F(SceneTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    class Loader : public Component {
    public:
        // Asks for the load and looks at the active scene straight away. Reading "First" here
        // proves that the request was only queued.
        void Update(float) override {
            SceneManager::LoadScene("Second");
            *stillFirst = SceneManager::ActiveScene()->Name() == "First";
        }
        bool* stillFirst = nullptr;
    };
    SceneManager::LoadScene("First");
    bool stillFirst = false;
    // The load destroys this component along with its scene, so the test keeps a handle that then
    // reads as false; a raw pointer would dangle. The flag lives in the test for the same reason.
    Ref<Loader> loader(SceneManager::FindNode("First")->AddComponent<Loader>());
    loader->stillFirst = &stillFirst;
    FrameLoop::Tick(0.1f);
    EXPECT_TRUE(stillFirst);
    EXPECT_FALSE(loader);
    // One Tick was enough: the queued load was carried out before that call returned.
    EXPECT_EQ(Names(), std::vector<std::string>{"Second"});
}

TEST_F(SceneTest, NodesKeptWithDontDestroyOnLoadSurviveSingleLoads) {
    SceneManager::LoadScene("First");
    Node* kept = SceneManager::CreateNode("[Singleton]");
    auto* recorder = kept->AddComponent<Recorder>();
    SceneManager::DontDestroyOnLoad(kept);
    // A second node made the same way but not marked as kept, to show that the mark is what makes
    // the difference.
    Node* dropped = SceneManager::CreateNode("Dropped");
    Ref<Node> droppedRef(dropped);
    SceneManager::LoadScene("Second");
    // Two Single loads in a row, so the kept node must survive more than one replacement,
    // including a return to the scene it was created in.
    SceneManager::LoadScene("First");
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(SceneManager::FindObjectOfType<Recorder>() != nullptr, true);
    EXPECT_EQ(SceneManager::FindNode("[Singleton]"), kept);
    EXPECT_EQ(std::count(HookTrace().begin(), HookTrace().end(), "[Singleton].OnDestroy"), 0);
    HookTrace().clear();
    FrameLoop::SendBackKey();
    // The node is more than still allocated: its component goes on receiving events after the
    // loads.
    EXPECT_NE(std::find(HookTrace().begin(), HookTrace().end(), "[Singleton].Back"), HookTrace().end());
    EXPECT_TRUE(Ref<Recorder>(recorder));
}

TEST_F(SceneTest, FindObjectsOfTypeSeesOnlyActiveComponentsOfLoadedScenes) {
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Second", LoadSceneMode::Additive);
    // Two scenes with two recorders each.
    EXPECT_EQ(SceneManager::FindObjectsOfType<Recorder>().size(), 4u);
    // Deactivating the root hides the child's recorder too, although the child itself wasn't
    // switched off, so 4 drops to 2.
    SceneManager::FindNode("First")->SetActive(false);
    auto found = SceneManager::FindObjectsOfType<Recorder>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->GetNode()->Name(), "Second");
    // The single search returns the first entry of the full search.
    EXPECT_EQ(SceneManager::FindObjectOfType<Recorder>(), found[0]);
}

TEST_F(SceneTest, DestroyIsDeferredInAFrameButHandlesReadAsGoneAtOnce) {
    class Destroyer : public Component {
    public:
        // Runs in the middle of a frame and looks at the child right after destroying it, once
        // through a handle and once by path. Both must report it as gone, although the object
        // itself is removed later.
        void Update(float) override {
            target->Destroy();
            sawGone = !Ref<Node>(target);
            stillThere = SceneManager::FindNode("First/FirstChild") == target ? 1 : 0;
        }
        Node* target = nullptr;
        bool sawGone = false;
        // Starts at -1 so that the expected 0 can only come from an Update that really ran; 1
        // would mean the node was still found.
        int stillThere = -1;
    };
    SceneManager::LoadScene("First");
    Node* child = SceneManager::FindNode("First/FirstChild");
    auto* recorder = child->GetComponent<Recorder>();
    Ref<Recorder> ref(recorder);
    auto* destroyer = SceneManager::FindNode("First")->AddComponent<Destroyer>();
    destroyer->target = child;
    FrameLoop::Tick(0.1f);
    EXPECT_TRUE(destroyer->sawGone);
    EXPECT_EQ(destroyer->stillThere, 0);  // a destroyed node is no longer found by path
    // After the frame the deferred part is done too: the component is gone, the parent has no
    // children left and OnDestroy has run.
    EXPECT_FALSE(ref);
    EXPECT_EQ(SceneManager::FindNode("First")->Children().size(), 0u);
    EXPECT_NE(std::find(HookTrace().begin(), HookTrace().end(), "FirstChild.OnDestroy"), HookTrace().end());
}

TEST_F(SceneTest, TheTreeMayChangeWhileItIsBeingUpdated) {
    class Spawner : public Component {
    public:
        void Update(float) override {
            // Adds children under the node being walked and destroys a sibling.
            for (int i = 0; i < 50; ++i) GetNode()->CreateChild("Spawned")->AddComponent<Recorder>();
            // From the second frame on the sibling no longer exists and the search returns null,
            // hence the test.
            if (Node* sibling = SceneManager::FindNode("First/FirstChild")) sibling->Destroy();
            ++updates;
        }
        int updates = 0;
    };
    SceneManager::LoadScene("First");
    auto* spawner = SceneManager::FindNode("First")->AddComponent<Spawner>();
    FrameLoop::Tick(0.1f);
    FrameLoop::Tick(0.1f);
    EXPECT_EQ(spawner->updates, 2);
    // Two frames of fifty, with FirstChild gone from the list.
    EXPECT_EQ(SceneManager::FindNode("First")->Children().size(), 100u);
    // Spawned in frame 1: started and updated in frame 2; frame 2's own wait for frame 3.
    EXPECT_EQ(std::count(HookTrace().begin(), HookTrace().end(), "Spawned.Update"), 50);
}

TEST_F(SceneTest, DeactivatingANodeDisablesItsComponentsAndReactivatingEnablesThem) {
    SceneManager::LoadScene("First");
    // Awake, Start and the first Update happen here. None of them may appear again below, since
    // reactivating a node only enables its components.
    FrameLoop::Tick(0.1f);
    HookTrace().clear();
    Node* root = SceneManager::FindNode("First");
    root->SetActive(false);
    root->SetActive(true);
    FrameLoop::SendApplicationFocus(false);
    // Both changes go parent first: the whole subtree is disabled, then the whole subtree is
    // enabled. The focus message then reaches both nodes, as they are active again.
    EXPECT_EQ(HookTrace(),
              (std::vector<std::string>{"First.OnDisable", "FirstChild.OnDisable", "First.OnEnable",
                                        "FirstChild.OnEnable", "First.Unfocus", "FirstChild.Unfocus"}));
}

TEST_F(SceneTest, ComponentsOfAnInactiveNodeAwakeOnlyWhenItFirstBecomesActive) {
    Write("Hidden", R"({"root": {"name": "Hidden", "active": false, "components": [{"type": "Recorder"}]}})");
    SceneManager::LoadScene("Hidden");
    // A full frame passes with the node inactive, and not even Awake may run.
    FrameLoop::Tick(0.1f);
    EXPECT_TRUE(HookTrace().empty());
    SceneManager::GetSceneByName("Hidden")->Roots()[0]->SetActive(true);
    FrameLoop::Tick(0.1f);
    // The first activation brings the complete opening sequence, just as for a node that was
    // active when loaded.
    EXPECT_EQ(HookTrace(),
              (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable", "Hidden.Start", "Hidden.Update"}));
}

TEST_F(SceneTest, ABrokenLayoutLeavesTheCurrentSceneInPlace) {
    SceneManager::LoadScene("First");
    Write("Broken", R"({"root": {"name": "Broken", "components": [{"type": "NoSuchComponent"}]}})");
    // One layout exists but names an unregistered component type; the other has no file at all.
    // Both use the default Single mode, so a manager that unloaded the old scene before reading
    // the new one would leave nothing behind.
    EXPECT_THROW(SceneManager::LoadScene("Broken"), SceneLoadError);
    EXPECT_THROW(SceneManager::LoadScene("Missing"), SceneLoadError);
    EXPECT_EQ(Names(), std::vector<std::string>{"First"});
    EXPECT_EQ(std::count(HookTrace().begin(), HookTrace().end(), "First.OnDestroy"), 0);
}

}  // namespace
