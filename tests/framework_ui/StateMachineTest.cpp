/*
 * Checks the state manager twice over: by hand, calling Update and LateUpdate on states that write
 * their hooks into a journal, and inside a running scene with the sample states. Decisions are
 * asked in LateUpdate and a switch they call for is carried out by the next Update, so most tests
 * count frames with care. The manager and the transitions take plain pointers to states that live
 * in the test, while transitions, decisions and actions are handed over as unique_ptr.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "framework/ui/states/AttackAction.h"
#include "framework/ui/states/ChaseState.h"
#include "framework/ui/states/IState.h"
#include "framework/ui/states/MyStateUnitTest.h"
#include "framework/ui/states/StateManager.h"
#include "framework/ui/states/WanderState.h"

namespace FrameworkUiTest {
namespace {

using namespace TarnFramework::Core::StateManager;

using Journal = std::vector<std::string>;

// Notes its hooks as "<name> <hook>".
class JournalState final : public IState {
public:
    JournalState(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
    void Initialize() override { Note("init"); }
    void Update() override {
        // Noted before the base call, so this entry stands ahead of anything the base update adds.
        Note("update");
        IState::Update();
    }
    void Cleanup() override { Note("cleanup"); }

private:
    void Note(const char* hook) { _journal.push_back(_name + " " + hook); }
    std::string _name;
    Journal& _journal;
};

// Says `answer`, noting each time it is asked.
class FixedDecision final : public IDecision {
public:
    FixedDecision(bool answer, std::string name, Journal& journal)
        : _answer(answer), _name(std::move(name)), _journal(journal) {}
    void Update(IState&) override { _journal.push_back(_name + " decision update"); }
    bool Decision(IState&) override {
        _journal.push_back(_name + " asked");
        return _answer;
    }

private:
    bool _answer;
    std::string _name;
    Journal& _journal;
};

// `next` may be null, for a transition that says yes but leads nowhere. The decisions are moved
// out of the vector and belong to the transition afterwards.
std::unique_ptr<ITransition> Transition(IState* next, std::vector<std::unique_ptr<IDecision>> decisions) {
    auto transition = std::make_unique<ITransition>();
    transition->NextState = next;
    for (auto& decision : decisions) transition->AddDecision(std::move(decision));
    return transition;
}

std::vector<std::unique_ptr<IDecision>> Yes(const std::string& name, Journal& journal) {
    // Filled with push_back because an initializer list would have to copy the unique_ptr.
    std::vector<std::unique_ptr<IDecision>> decisions;
    decisions.push_back(std::make_unique<FixedDecision>(true, name, journal));
    return decisions;
}

class StateMachineTest : public ::testing::Test {
protected:
    // One engine frame in the engine's order: a switch asked for in LateUpdate waits for the
    // Update of the next Frame.
    void Frame() {
        manager.Update();
        manager.LateUpdate();
    }
    // Declared before the states, which take a reference to it when they are constructed.
    Journal journal;
    StateManager manager;
    JournalState a{"A", journal}, b{"B", journal}, c{"C", journal};
};

TEST_F(StateMachineTest, NothingRunsBeforeRun) {
    // Asking for no state before Run must leave the manager empty, and a frame without a state
    // must do nothing.
    manager.NextState(nullptr);
    Frame();
    EXPECT_EQ(manager.CurrentState(), nullptr);
    manager.Run(&a);
    Frame();
    // One "A init" and one "A update" also show that the frame before Run left nothing to catch up
    // on.
    EXPECT_EQ(journal, (Journal{"A init", "A update"}));
    EXPECT_EQ(a.Manager, &manager);
}

// A switch asked for in one frame's LateUpdate is done at the next Update; of two, the later
// wins; a transition without a state to go to cancels nothing.
TEST_F(StateMachineTest, TheLastTransitionThatSaysYesNamesTheNextState) {
    struct Case {
        const char* what;
        IState* first;
        IState* second;
        IState* current;
    };
    const Case cases[] = {
        {"both name a state", &b, &c, &c},
        {"the later names none", &b, nullptr, &b},
    };
    // Named `k` because `c` is already a state of the fixture.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        JournalState start{"S", journal};
        start.AddTransition(Transition(k.first, Yes("first", journal)));
        start.AddTransition(Transition(k.second, Yes("second", journal)));
        // A manager of its own for each case, so no pending switch is carried over.
        StateManager own;
        own.Run(&start);
        own.Update();
        own.LateUpdate();
        EXPECT_EQ(own.CurrentState(), &start) << "not before the next Update";
        // Leaves only the frame of the switch in the journal.
        journal.clear();
        own.Update();
        EXPECT_EQ(own.CurrentState(), k.current);
        // One Update does the whole switch: the old state is cleaned up, then the new one is
        // initialised and updated in the same frame.
        EXPECT_EQ(journal, (Journal{"S cleanup", (k.current == &b ? "B init" : "C init"),
                                    (k.current == &b ? "B update" : "C update")}));
    }
}

TEST_F(StateMachineTest, TheFirstYesIsTheAnswer) {
    std::vector<std::unique_ptr<IDecision>> decisions;
    decisions.push_back(std::make_unique<FixedDecision>(false, "no", journal));
    decisions.push_back(std::make_unique<FixedDecision>(true, "yes", journal));
    decisions.push_back(std::make_unique<FixedDecision>(true, "later", journal));
    a.AddTransition(Transition(&b, std::move(decisions)));
    manager.Run(&a);
    Frame();
    // All three decisions are updated, but the asking stops at the first yes, so "later asked" is
    // missing.
    EXPECT_EQ(journal, (Journal{"A init", "A update", "no decision update", "yes decision update",
                                "later decision update", "no asked", "yes asked"}));
}

TEST_F(StateMachineTest, ANewStateKnowsItsManagerAndSwitchesAgain) {
    a.AddTransition(Transition(&b, Yes("a", journal)));
    b.AddTransition(Transition(&c, Yes("b", journal)));
    manager.Run(&a);
    // The first frame asks for B, the second enters B and asks for C, and the third enters C; with
    // one frame fewer the current state would still be B.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(manager.CurrentState(), &c);
    // States b and c were never passed to Run, so their Manager can only have been set by the
    // switch.
    EXPECT_EQ(b.Manager, &manager);
    EXPECT_EQ(c.Manager, &manager);
}

// Runs a manager from the engine's hooks, as a host would.
class Host final : public Engine::Component {
public:
    Host(StateManager& manager, IState& start) : _manager(manager), _start(start) {}
    void Start() override { _manager.Run(&_start); }
    void Update(float) override { _manager.Update(); }
    void LateUpdate(float) override { _manager.LateUpdate(); }

private:
    StateManager& _manager;
    IState& _start;
};

// Counts its node's destruction.
class DestroyCounter final : public Engine::Component {
public:
    explicit DestroyCounter(int& count) : _count(count) {}
    void OnDestroy() override { ++_count; }

private:
    int& _count;
};

class SampleStatesTest : public UiFixture {
protected:
    SampleStatesTest() {
        // "AtOrigin" is anchored to the canvas's (0, 0) corner and starts inactive, so the origin
        // is empty unless a test switches it on.
        LoadLayout(R"({"name": "Fixture", "root": {"name": "Canvas", "children": [
            {"name": "Player", "position": [0, 0, 0]}, {"name": "Target", "position": [120, -40, 0]},
            {"name": "AtOrigin", "active": false, "anchorMin": [0, 0], "anchorMax": [0, 0], "position": [50, 50],
             "components": [{"type": "Image"}]}]}})");
        player = Find("Canvas/Player");
    }
    // Run is left to the host's Start, so the state begins with the scene's next frame and not
    // with this call.
    void Drive(StateManager& manager, IState& start) {
        Find("Canvas")->AddComponent<FrameworkUiTest::Host>(manager, start);
    }
    Engine::Node* player = nullptr;
};

// With nothing at the canvas origin the decision makes its target "sdad" and hands it to the
// manager; the sample transition names no state, so the wanderer wanders on.
TEST_F(SampleStatesTest, TheWandererMovesFindsATargetAndNeverSwitches) {
    MyStateUnitTest manager;
    WanderState wander(player, 30);
    Drive(manager, wander);
    AdvanceTo(1);
    // The player starts at 0 and gains 30 a second on each axis; the allowance of 1 covers a frame
    // more or less.
    EXPECT_NEAR(player->localPosition.x, 30, 1);
    EXPECT_NEAR(player->localPosition.y, 30, 1);
    EXPECT_NEAR(player->localPosition.z, 30, 1);
    // Stops the test here when there is no target, as the next lines follow the pointer.
    ASSERT_NE(manager.Target(), nullptr);
    EXPECT_EQ(manager.Target()->Name(), "sdad");
    // The target is a root node of the active scene and not a child of the canvas.
    EXPECT_EQ(manager.Target()->Parent(), nullptr);
    EXPECT_EQ(manager.Target()->OwnerScene(), Engine::SceneManager::ActiveScene());
    // The decision has found its target by now, yet the state is the same, since the transition
    // has no state to offer.
    EXPECT_EQ(manager.CurrentState(), &wander);
}

TEST_F(SampleStatesTest, SomethingAtTheOriginIsNoTarget) {
    // Done before the first frame, so the decision finds the origin taken from its first look.
    Find("Canvas/AtOrigin")->SetActive(true);
    MyStateUnitTest manager;
    WanderState wander(player, 30);
    Drive(manager, wander);
    AdvanceTo(1);
    EXPECT_EQ(manager.Target(), nullptr);
    // Not only is no target handed over, the node is not made at all.
    EXPECT_EQ(app.FindNode("sdad"), nullptr);
}

TEST_F(SampleStatesTest, TheChaserStandsOnItsTarget) {
    StateManager manager;
    ChaseState chase(player, Find("Canvas/Target"), 30);
    Drive(manager, chase);
    // The target is about 126 units away, which at 30 a second would take some 4.2 s. Being there
    // after 0.1 s shows that the player is placed on it and does not travel.
    AdvanceTo(0.1);
    EXPECT_EQ(player->localPosition, (Engine::Vector3{120, -40, 0}));
}

TEST_F(SampleStatesTest, TheAttackDestroysItsTargetOnceAfterFiveSeconds) {
    int destroyed = 0;
    Engine::Node* target = Find("Canvas/Target");
    target->AddComponent<DestroyCounter>(destroyed);
    // A plain IState is enough, as the action does all the work.
    IState attack;
    auto action = std::make_unique<AttackAction>(player, 1);
    // Must come before the action is moved into the state, because `action` is empty after that.
    action->SetTarget(target);
    attack.AddAction(std::move(action));
    StateManager manager;
    Drive(manager, attack);
    // Just short of five seconds, so an attack that came early would show.
    AdvanceTo(4.9);
    EXPECT_EQ(destroyed, 0);
    EXPECT_NE(app.FindNode("Canvas/Target"), nullptr);
    // Three seconds beyond the attack, which leaves time for a second one to raise the count above
    // 1.
    AdvanceTo(8);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(app.FindNode("Canvas/Target"), nullptr);
}

}  // namespace
}  // namespace FrameworkUiTest
