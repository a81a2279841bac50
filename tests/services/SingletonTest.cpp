/*
 * Exercises the ways a service gets its single instance: MonoSingleton and KeptInstance for scene
 * components, DefaultInstance for plain objects, and ScopedInstanceOverride, which swaps the
 * latter for one thread. The small types below count claims and initialisations, so a test can
 * tell a reused instance from a new one where comparing pointers would not be enough.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "engine/scene/SceneManager.h"
#include "services/DefaultInstance.h"
#include "services/KeptInstance.h"
#include "services/MonoSingleton.h"
#include "services/ScopedInstanceOverride.h"

namespace ServicesTest {
namespace {

using Engine::LogLevel;
using TarnFramework::Singleton::DefaultInstance;
using TarnFramework::Singleton::KeptInstance;
using TarnFramework::Singleton::MonoSingleton;
using TarnFramework::Singleton::ScopedInstanceOverride;

class Keeper : public MonoSingleton<Keeper> {
public:
    void Awake() override {
        // A duplicate gets false here and must skip its set-up, so `claims` counts accepted
        // instances rather than Awake calls.
        if (!ClaimInstance()) return;
        ++claims;
    }
    static inline int claims = 0;
};

// A singleton type that does not claim itself: only Instance() finds or makes it.
class Passive : public MonoSingleton<Passive> {};

// A manager made on first use, as the ads manager is.
class Manager : public Engine::Component {};

class Counter : public DefaultInstance<Counter> {
public:
    void Init() override { ++inits; }
    int inits = 0;
    int value = 0;
};

class SingletonTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The counter is static and would carry over from the previous test in the same process.
        Keeper::claims = 0;
    }
};

TEST_F(SingletonTest, InstanceMakesOneKeptObjectNamedAfterTheType) {
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode()->Name(), "[ServicesTest.(anonymous namespace).Keeper]");
    EXPECT_EQ(Keeper::Instance(), first);
    Engine::SceneManager::AddScene(std::make_unique<Engine::Scene>("Next"), Engine::LoadSceneMode::Single);
    EXPECT_EQ(Keeper::Instance(), first);
    // The same pointer alone would not rule out a second object beside it; the search and the
    // claim count do.
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<Keeper>().size(), 1u);
    EXPECT_EQ(Keeper::claims, 1);
}

TEST_F(SingletonTest, InstanceTakesOneFromTheScenesAndComplainsAboutTwo) {
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Menu");
    // Passive is used because it does not claim in Awake. A second Keeper would remove itself, and
    // Instance() would never meet two candidates.
    Passive* first = scene.CreateRoot("One")->AddComponent<Passive>();
    scene.CreateRoot("Two")->AddComponent<Passive>();
    EXPECT_EQ(Passive::Instance(), first);
    EXPECT_EQ(Lines(LogLevel::Error),
              (std::vector<std::string>{
                  "There is more than 1 instance of this class in scene view , please check it"}));
    EXPECT_EQ(Passive::Instance(), first);
    EXPECT_EQ(Lines(LogLevel::Error).size(), 1u) << "asked again, the stored instance is used";
}

TEST_F(SingletonTest, ADuplicateDestroysItself) {
    Keeper* first = Keeper::Instance();
    // The Ref turns false once its node is destroyed, which a raw pointer could not show.
    Engine::Ref<Engine::Node> second(Engine::SceneManager::CreateNode("Second"));
    second->AddComponent<Keeper>();
    Run();
    EXPECT_FALSE(second);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(Keeper::claims, 1);
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedThereIsNoneForTheRestOfTheRun) {
    Keeper::Instance()->GetNode()->Destroy();
    // Destruction is complete after a frame, so the checks come after one.
    Run();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    // Asking for the instance must not have made a new one as a side effect.
    EXPECT_TRUE(Engine::SceneManager::FindObjectsOfType<Keeper>().empty());
}

TEST_F(SingletonTest, AKeptInstanceIsKeptAcrossLoadsAndMadeAgainOnceItsNodeIsGone) {
    // Get() looks without creating, so it is null until GetOrCreate() has run.
    EXPECT_EQ(KeptInstance<Manager>::Get(), nullptr);
    Manager* first = KeptInstance<Manager>::GetOrCreate("Manager");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode()->Name(), "Manager");
    EXPECT_EQ(KeptInstance<Manager>::GetOrCreate("Manager"), first);
    Engine::SceneManager::AddScene(std::make_unique<Engine::Scene>("Next"), Engine::LoadSceneMode::Single);
    EXPECT_EQ(KeptInstance<Manager>::Get(), first);

    // Unlike MonoSingleton::Instance(), the next use after the end makes a fresh one.
    first->GetNode()->Destroy();
    Run();
    EXPECT_EQ(KeptInstance<Manager>::Get(), nullptr);
    ASSERT_NE(KeptInstance<Manager>::GetOrCreate("Manager"), nullptr);
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonTest, DefaultInitialisesOnceAndAgainAfterDestroyInstance) {
    Counter& first = Counter::Default();
    first.value = 7;
    EXPECT_EQ(Counter::Default().inits, 1);
    EXPECT_EQ(Counter::Default().value, 7);
    Counter::DestroyInstance();
    Counter& second = Counter::Default();
    // One init and value 0 mean a new object; the old one initialised again would show 2 and 7.
    EXPECT_EQ(second.inits, 1);
    EXPECT_EQ(second.value, 0);
}

TEST_F(SingletonTest, AnOverrideServesOnlyItsThreadAndNests) {
    Counter::Default().value = 1;
    Counter outer, inner;
    outer.value = 2;
    inner.value = 3;
    {
        ScopedInstanceOverride<Counter> scopeOuter(outer);
        EXPECT_EQ(Counter::Default().value, 2);
        EXPECT_EQ(outer.inits, 1) << "handed out initialised";
        int seenByOtherThread = 0;
        // The override belongs to the thread that built it, so the new thread gets the
        // process-wide instance with value 1. Joining before the check makes the read of the
        // result race-free.
        std::thread([&] { seenByOtherThread = Counter::Default().value; }).join();
        EXPECT_EQ(seenByOtherThread, 1);
        {
            ScopedInstanceOverride<Counter> scopeInner(inner);
            EXPECT_EQ(Counter::Default().value, 3);
        }
        // Ending the inner scope brings back the outer override, not the process-wide instance.
        EXPECT_EQ(Counter::Default().value, 2);
    }
    EXPECT_EQ(Counter::Default().value, 1);
    // Being handed out again after the inner scope did not initialise it a second time.
    EXPECT_EQ(outer.inits, 1);
}

TEST_F(SingletonTest, ThreadsWithTheirOwnInstancesDoNotShare) {
    std::vector<int> results(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &results] {
            Counter own;
            ScopedInstanceOverride<Counter> scope(own);
            // Thread t adds t + 1 times, so thread 2 ends at 3. On a shared counter the results
            // would mix.
            for (int i = 0; i <= t; ++i) ++Counter::Default().value;
            // Each thread writes its own element and the vector is not resized meanwhile, so no
            // lock is needed.
            results[static_cast<std::size_t>(t)] = Counter::Default().value;
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(results, (std::vector<int>{1, 2, 3, 4}));
    // Still 0, so none of the ten increments reached the process-wide instance.
    EXPECT_EQ(Counter::Default().value, 0);
}

}  // namespace
}  // namespace ServicesTest
