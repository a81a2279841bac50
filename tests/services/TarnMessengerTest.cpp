/*
 * Pins down the behaviour of the message bus: who is called, in what order, with which signature,
 * and the exact log line for each misuse. Receivers append to the fixture's `heard`, the sink
 * fills `logged`, and a test compares both after broadcasting. Later tests tie the bus to scenes:
 * a Single load clears entries that are not marked global, while an Additive load leaves them
 * alone. Since bus state lives in a default instance, the fixture's reset gives each test an empty
 * table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "services/ScopedInstanceOverride.h"
#include "services/TarnMessenger.h"
#include "services/TarnMessengerHelper.h"
#include "services/TarnMessengerState.h"

namespace ServicesTest {
namespace {

using Engine::LogLevel;
using TarnFramework::Messenger::TarnMessenger;

// A receiver that writes down what it heard.
struct Ear {
    // Not owned. It points at the fixture's vector, so several receivers write into one list and
    // their relative order can be checked.
    std::vector<std::string>* heard;
    std::string name;
    void Hear() { heard->push_back(name); }
    void HearCoin(std::int64_t coin) { heard->push_back(name + ":" + std::to_string(coin)); }
    // Takes int where HearCoin takes std::int64_t. The bus treats these as different signatures,
    // which several tests rely on.
    void HearInt(int value) { heard->push_back(name + ":int " + std::to_string(value)); }
    void HearOther() { heard->push_back(name + ":other"); }
};

// A scene component that listens, as the game's controllers do.
class ListeningComponent : public Engine::Component {
public:
    // Null until the test sets it, because AddComponent builds the object; it has to be set before
    // the first broadcast that reaches Hear.
    std::vector<std::string>* heard = nullptr;
    void Hear() { heard->push_back("component"); }
};

class TarnMessengerTest : public ServicesFixture {
protected:
    std::vector<std::string> heard;
    Ear a{&heard, "a"};
    Ear b{&heard, "b"};
};

TEST_F(TarnMessengerTest, HandlersRunInOrderOfSubscriptionWithTheBroadcastValue) {
    // b goes first so that the expected order can only come from subscription, not from the names
    // or the order of the members.
    TarnMessenger::AddEvent("UpdatePlayerCoin", &b, &Ear::HearCoin);
    TarnMessenger::AddEvent("UpdatePlayerCoin", &a, &Ear::HearCoin);
    // The type is spelled out because a plain 1500 would be an int, which does not match listeners
    // taking std::int64_t.
    TarnMessenger::BroadCast("UpdatePlayerCoin", std::int64_t{1500});
    EXPECT_EQ(heard, (std::vector<std::string>{"b:1500", "a:1500"}));
    EXPECT_TRUE(logged.empty());
}

TEST_F(TarnMessengerTest, NamesAreCaseSensitive) {
    TarnMessenger::AddEvent("CellClick", &a, &Ear::HearInt);
    TarnMessenger::BroadCast("cellclick", 3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{"Broadcasting message \"cellclick\" but no listener found."}));
}

TEST_F(TarnMessengerTest, DuplicatesAreCalledTwiceAndOneRemoveDropsBoth) {
    TarnMessenger::AddEvent("AcceptInsurance", &a, &Ear::Hear);
    TarnMessenger::AddEvent("AcceptInsurance", &b, &Ear::Hear);
    TarnMessenger::AddEvent("AcceptInsurance", &a, &Ear::Hear);
    TarnMessenger::BroadCast("AcceptInsurance");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));

    heard.clear();
    // One call takes out both subscriptions of a, the first and the third, and leaves b between
    // them untouched.
    TarnMessenger::RemoveEvent("AcceptInsurance", &a, &Ear::Hear);
    TarnMessenger::BroadCast("AcceptInsurance");
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

TEST_F(TarnMessengerTest, ListenerIdentityIsReceiverAndMethod) {
    TarnMessenger::AddEvent("ShowRating", &a, &Ear::Hear);
    TarnMessenger::AddEvent("ShowRating", &a, &Ear::HearOther);
    TarnMessenger::AddEvent("ShowRating", &b, &Ear::Hear);
    // Same method of another receiver, and another method of the same receiver, stay.
    TarnMessenger::RemoveEvent("ShowRating", TarnFramework::Messenger::MakeHandler(&a, &Ear::Hear));
    TarnMessenger::BroadCast("ShowRating");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:other", "b"}));
    // Removing a listener that is not there changes nothing and says nothing.
    TarnMessenger::RemoveEvent("ShowRating", &a, &Ear::Hear);
    EXPECT_TRUE(logged.empty());
}

TEST_F(TarnMessengerTest, AnEmptiedEntryStaysAndBroadcastsSilently) {
    TarnMessenger::AddEvent("InGame_WatchAds", &a, &Ear::Hear);
    TarnMessenger::RemoveEvent("InGame_WatchAds", &a, &Ear::Hear);
    // The entry still exists with an empty list, so there is no "no listener found" warning; that
    // line is for names without an entry. The second removal is quiet for the same reason.
    TarnMessenger::BroadCast("InGame_WatchAds");
    TarnMessenger::RemoveEvent("InGame_WatchAds", &a, &Ear::Hear);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(logged.empty());
}

// What each misuse logs, word for word, and who (if anybody) is still called.
struct MisuseCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // A plain function pointer: the lambdas in the table capture nothing and get their receiver as
    // an argument.
    void (*act)(Ear& ear);
    // Compared with the first captured line only, since a case may log more than one.
    LogLine expected;
    // Left out in most rows, which makes it empty: nobody may be called.
    std::vector<std::string> heard;
};

const MisuseCase kMisuses[] = {
    {"BroadcastWithoutEntry",
     [](Ear&) { TarnMessenger::BroadCast("CloseRewardVideo"); },
     {LogLevel::Warning, "Broadcasting message \"CloseRewardVideo\" but no listener found."}},
    {"RemoveWithoutEntry",
     [](Ear& ear) { TarnMessenger::RemoveEvent("CloseRewardVideo", &ear, &Ear::Hear); },
     {LogLevel::Warning,
      "Attempting to remove listener for type \"CloseRewardVideo\" but Messenger doesn't know about this "
      "event type."}},
    {"BroadcastBoolToLongListeners",
     [](Ear& ear) {
         TarnMessenger::AddEvent("UpdatePlayerCoin", &ear, &Ear::HearCoin);
         // C++ would convert bool to std::int64_t in an ordinary call, but the bus compares the
         // types themselves and refuses.
         TarnMessenger::BroadCast("UpdatePlayerCoin", true);
     },
     {LogLevel::Error,
      "Broadcasting message \"UpdatePlayerCoin\" but listeners have a different signature than the "
      "broadcaster."}},
    {"BroadcastIntToLongListeners",
     [](Ear& ear) {
         TarnMessenger::AddEvent("UpdatePlayerCoin", &ear, &Ear::HearCoin);
         // The literal is an int, so even a value that fits without loss is refused. Callers have
         // to pass the exact type the listeners take.
         TarnMessenger::BroadCast("UpdatePlayerCoin", 5);
     },
     {LogLevel::Error,
      "Broadcasting message \"UpdatePlayerCoin\" but listeners have a different signature than the "
      "broadcaster."}},
    {"BroadcastWithoutArgumentToLongListeners",
     [](Ear& ear) {
         TarnMessenger::AddEvent("UpdatePlayerCoin", &ear, &Ear::HearCoin);
         TarnMessenger::BroadCast("UpdatePlayerCoin");
     },
     {LogLevel::Error,
      "Broadcasting message \"UpdatePlayerCoin\" but listeners have a different signature than the "
      "broadcaster."}},
    // The bus never makes an entry without a list; these guard against a damaged table.
    {"BroadcastToAnEntryWithoutAList",
     [](Ear&) {
         TarnFramework::Messenger::TarnMessengerState::Default().Messages()["ShowRating"] = nullptr;
         TarnMessenger::BroadCast("ShowRating");
     },
     {LogLevel::Error, "Broadcasting message \"ShowRating\" but current listener is null."}},
    {"RemoveFromAnEntryWithoutAList",
     [](Ear& ear) {
         TarnFramework::Messenger::TarnMessengerState::Default().Messages()["ShowRating"] = nullptr;
         TarnMessenger::RemoveEvent("ShowRating", &ear, &Ear::Hear);
     },
     {LogLevel::Error,
      "Attempting to remove listener with for event type \"ShowRating\" but current listener is null."}},
    {"AddWithAnotherSignature",
     [](Ear& ear) {
         TarnMessenger::AddEvent("CellClick", &ear, &Ear::HearInt);
         // Refused because the first listener fixed the entry's signature as int. The refusal is
         // logged at once, before either broadcast, so it is the line the test finds at the front.
         TarnMessenger::AddEvent("CellClick", &ear, &Ear::Hear);
         TarnMessenger::BroadCast("CellClick", 2);  // reaches only the int listener
         TarnMessenger::BroadCast("CellClick");     // the no-argument handler was not added
     },
     {LogLevel::Error,
      "Adding listener for event \"CellClick\" with a different signature than its listeners; not added."},
     {"a:int 2"}},
};

class TarnMessengerMisuseTest : public TarnMessengerTest, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(TarnMessengerMisuseTest, LogsItsLineAndCallsNobodyOfTheWrongSignature) {
    // Acts on the fixture's a, which is why the table's expected entries start with "a:".
    GetParam().act(a);
    EXPECT_EQ(heard, GetParam().heard);
    // Has to be an ASSERT: calling front() on an empty vector is undefined, so the test must stop
    // here when nothing was logged.
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.front(), GetParam().expected);
}

TEST_F(TarnMessengerTest, RemoveWithAnotherSignatureIsSilentAndKeepsTheListener) {
    TarnMessenger::AddEvent("UpdatePlayerCoin", &a, &Ear::HearCoin);
    // Unlike an add or a broadcast with the wrong signature, this logs nothing. The mismatch just
    // means that no listener is found, and HearCoin stays subscribed.
    TarnMessenger::RemoveEvent("UpdatePlayerCoin", &a, &Ear::Hear);
    TarnMessenger::BroadCast("UpdatePlayerCoin", std::int64_t{7});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:7"}));
    EXPECT_TRUE(logged.empty());
}

INSTANTIATE_TEST_SUITE_P(Misuse, TarnMessengerMisuseTest, ::testing::ValuesIn(kMisuses),
                         [](const auto& param) { return std::string(param.param.name); });

// Changes made by a handler during a broadcast take effect from the next broadcast.
struct Meddler {
    std::vector<std::string>* heard;
    // Not owned; the receiver that the handler subscribes or unsubscribes while the broadcast that
    // called it is still running.
    Ear* other;
    void AddOther() {
        heard->push_back("meddler");
        TarnMessenger::AddEvent("InGame_ContinueChip", other, &Ear::Hear);
    }
    void RemoveOther() {
        heard->push_back("meddler");
        TarnMessenger::RemoveEvent("InGame_ContinueChip", other, &Ear::Hear);
    }
};

TEST_F(TarnMessengerTest, AHandlerAddedDuringABroadcastWaitsForTheNextOne) {
    Meddler meddler{&heard, &a};
    TarnMessenger::AddEvent("InGame_ContinueChip", &meddler, &Meddler::AddOther);
    TarnMessenger::BroadCast("InGame_ContinueChip");
    EXPECT_EQ(heard, (std::vector<std::string>{"meddler"}));
    heard.clear();
    // The handler adds a once more here, so a is now subscribed twice, yet it is heard once: this
    // broadcast goes through the listeners that were there when it began.
    TarnMessenger::BroadCast("InGame_ContinueChip");
    EXPECT_EQ(heard, (std::vector<std::string>{"meddler", "a"}));
}

TEST_F(TarnMessengerTest, AHandlerRemovedDuringABroadcastIsStillCalledByIt) {
    Meddler meddler{&heard, &a};
    TarnMessenger::AddEvent("InGame_ContinueChip", &meddler, &Meddler::RemoveOther);
    TarnMessenger::AddEvent("InGame_ContinueChip", &a, &Ear::Hear);
    // a is taken off the list by the handler that runs before it, but this broadcast had already
    // fixed whom to call. The next one reaches the meddler alone.
    TarnMessenger::BroadCast("InGame_ContinueChip");
    EXPECT_EQ(heard, (std::vector<std::string>{"meddler", "a"}));
    heard.clear();
    TarnMessenger::BroadCast("InGame_ContinueChip");
    EXPECT_EQ(heard, (std::vector<std::string>{"meddler"}));
}

struct Thrower {
    void Throw() { throw std::runtime_error("handler failed"); }
};

TEST_F(TarnMessengerTest, AFailingHandlerReachesTheBroadcasterAndStopsTheRest) {
    Thrower thrower;
    TarnMessenger::AddEvent("DeclineInsurance", &thrower, &Thrower::Throw);
    TarnMessenger::AddEvent("DeclineInsurance", &a, &Ear::Hear);
    // The bus does not catch the exception. It leaves BroadCast at the thrower, so a, subscribed
    // after it, is not reached. A broadcaster that must go on has to catch it itself.
    EXPECT_THROW(TarnMessenger::BroadCast("DeclineInsurance"), std::runtime_error);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TarnMessengerTest, ADestroyedComponentIsSkippedSilentlyButStaysRegistered) {
    Engine::Node* node = Engine::SceneManager::CreateNode("Listener");
    auto* component = node->AddComponent<ListeningComponent>();
    component->heard = &heard;
    TarnMessenger::AddEvent("InGame_ContinueTable", component, &ListeningComponent::Hear);
    TarnMessenger::AddEvent("InGame_ContinueTable", &a, &Ear::Hear);
    TarnMessenger::BroadCast("InGame_ContinueTable");
    EXPECT_EQ(heard, (std::vector<std::string>{"component", "a"}));

    heard.clear();
    // The component never unsubscribes, so the bus itself must notice that the receiver is gone
    // instead of calling into a dead object. The frame that follows completes the destruction.
    node->Destroy();
    Run();
    TarnMessenger::BroadCast("InGame_ContinueTable");
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    // Skipping a dead receiver is not treated as a misuse, so there is no warning.
    EXPECT_TRUE(logged.empty());
}

TEST_F(TarnMessengerTest, TheHelperIsMadeOnceAndKeptAcrossLoads) {
    // Nobody listens to this name; the call is there because using the bus is what makes the
    // helper object.
    TarnMessenger::BroadCast("nothing");
    auto* helper = TarnMessenger::InstanceObject();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetNode()->Name(), "[TarnFramework.Messenger.TarnMessenger]");
    Engine::SceneManager::AddScene(std::make_unique<Engine::Scene>("Next"), Engine::LoadSceneMode::Single);
    // Uses the bus again after the load, giving it the occasion to make a second helper if the
    // first had been lost with its scene.
    TarnMessenger::BroadCast("nothing");
    EXPECT_EQ(TarnMessenger::InstanceObject(), helper);
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<TarnFramework::Messenger::TarnMessengerHelper>().size(),
              1u);
}

TEST_F(TarnMessengerTest, ASingleLoadForgetsSceneEventsButKeepsGlobalOnes) {
    TarnMessenger::MaskAsGlobalMessage("RewardAdsVideoCallback");
    // Marking the same name twice must leave one record, which the size check at the end confirms.
    TarnMessenger::MaskAsGlobalMessage("RewardAdsVideoCallback");
    TarnMessenger::AddEvent("UpdatePlayerCoin", &a, &Ear::HearCoin);
    TarnMessenger::AddEvent("RewardAdsVideoCallback", &b, &Ear::HearOther);  // any signature
    // Loads several times, so a global entry that survived just the first clean-up would be
    // caught.
    for (int load = 0; load < 3; ++load)
        Engine::SceneManager::AddScene(std::make_unique<Engine::Scene>("Scene" + std::to_string(load)),
                                       Engine::LoadSceneMode::Single);

    TarnMessenger::BroadCast("RewardAdsVideoCallback");
    TarnMessenger::BroadCast("UpdatePlayerCoin", std::int64_t{1});
    // The warning this produces proves that the whole entry is gone: removing from an entry that
    // is merely empty would be silent.
    TarnMessenger::RemoveEvent("UpdatePlayerCoin", &a, &Ear::HearCoin);
    EXPECT_EQ(heard, (std::vector<std::string>{"b:other"}));
    EXPECT_EQ(logged,
              (std::vector<LogLine>{
                  {LogLevel::Warning, "Broadcasting message \"UpdatePlayerCoin\" but no listener found."},
                  {LogLevel::Warning,
                   "Attempting to remove listener for type \"UpdatePlayerCoin\" but Messenger "
                   "doesn't know about this event type."}}));
    EXPECT_EQ(TarnFramework::Messenger::TarnMessengerState::Default().PermanentMessages().size(), 1u);
}

// A handler that loads a scene makes the clean-up forget the entry being broadcast.
struct SceneChanger {
    // Runs inside a broadcast, so the load and its clean-up happen while the bus is still going
    // through the handlers of that entry.
    void Change() {
        Engine::SceneManager::AddScene(std::make_unique<Engine::Scene>("Next"),
                                       Engine::LoadSceneMode::Single);
    }
};

TEST_F(TarnMessengerTest, ABroadcastWhoseEntryIsForgottenMeanwhileStillReachesEveryHandler) {
    SceneChanger changer;
    TarnMessenger::AddEvent("InGame_ContinueTable", &changer, &SceneChanger::Change);
    TarnMessenger::AddEvent("InGame_ContinueTable", &a, &Ear::Hear);
    // The changer runs first and the entry disappears from the table, but a is still called, so
    // the broadcast cannot depend on the table keeping the list alive.
    TarnMessenger::BroadCast("InGame_ContinueTable");
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    // Now the entry is missing: a is not called again and the one expected warning appears.
    TarnMessenger::BroadCast("InGame_ContinueTable");
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    EXPECT_EQ(
        Lines(LogLevel::Warning),
        (std::vector<std::string>{"Broadcasting message \"InGame_ContinueTable\" but no listener found."}));
}

TEST_F(TarnMessengerTest, AnAdditiveLoadForgetsNothing) {
    TarnMessenger::AddEvent("UpdatePlayerCoin", &a, &Ear::HearCoin);
    Engine::SceneManager::AddScene(std::make_unique<Engine::Scene>("Overlay"),
                                   Engine::LoadSceneMode::Additive);
    // The added scene leaves the table as it was, so the subscription made before the load still
    // gets the value.
    TarnMessenger::BroadCast("UpdatePlayerCoin", std::int64_t{2});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:2"}));
}

// A scene's controller subscribes in Start, after its own scene's load notification.
class SubscribingController : public Engine::Component {
public:
    // Static because the controllers are built inside a scene, out of the test's reach. The test
    // must point it at its own vector before any broadcast gets to a controller.
    static inline std::vector<std::string>* heard = nullptr;
    void Start() override {
        TarnMessenger::AddEvent("UpdatePlayerCoin", this, &SubscribingController::UpdateCoin);
    }
    void OnDestroy() override {
        // Must name the same receiver, method and event as Start, or the subscription would stay
        // behind without a word in the log.
        TarnMessenger::RemoveEvent("UpdatePlayerCoin", this, &SubscribingController::UpdateCoin);
    }
    void UpdateCoin(std::int64_t coin) { heard->push_back(GetNode()->Name() + ":" + std::to_string(coin)); }
};

std::unique_ptr<Engine::Scene> SceneWithController(const std::string& name) {
    auto scene = std::make_unique<Engine::Scene>(name);
    // The node's name ends up in `heard`, so "Menu" gives "MenuController:10" and shows which
    // scene's controller answered.
    scene->CreateRoot(name + "Controller")->AddComponent<SubscribingController>();
    return scene;
}

TEST_F(TarnMessengerTest, ASceneChangeUnsubscribesTheOldSceneAndTheNewOneSubscribesAfterTheCleanUp) {
    SubscribingController::heard = &heard;
    Engine::SceneManager::AddScene(SceneWithController("Menu"), Engine::LoadSceneMode::Single);
    // Start runs in this frame, not during the load, so the controller listens only from here on.
    Run();
    TarnMessenger::BroadCast("UpdatePlayerCoin", std::int64_t{10});

    Engine::SceneManager::AddScene(SceneWithController("Table"), Engine::LoadSceneMode::Single);
    // Between the load and the new scene's Start nobody listens any more.
    TarnMessenger::BroadCast("UpdatePlayerCoin", std::int64_t{20});
    Run();
    // Of the three values, 10 reaches the menu, 20 nobody and 30 the table. The single warning in
    // the log belongs to 20.
    TarnMessenger::BroadCast("UpdatePlayerCoin", std::int64_t{30});

    EXPECT_EQ(heard, (std::vector<std::string>{"MenuController:10", "TableController:30"}));
    // The old controller's unsubscription ran before the clean-up, so it found its entry.
    EXPECT_EQ(logged,
              (std::vector<LogLine>{
                  {LogLevel::Warning, "Broadcasting message \"UpdatePlayerCoin\" but no listener found."}}));
}

TEST_F(TarnMessengerTest, AThreadWithItsOwnBusNeitherSeesNorFeedsTheProcessBus) {
    TarnMessenger::AddEvent("UpdatePlayerCoin", &a, &Ear::HearCoin);
    {
        // Declared before the scope so that it outlives it; the override refers to this object
        // while it is in force.
        TarnFramework::Messenger::TarnMessengerState own;
        TarnFramework::Singleton::ScopedInstanceOverride<TarnFramework::Messenger::TarnMessengerState> scope(
            own);
        TarnMessenger::AddEvent("UpdatePlayerCoin", &b, &Ear::HearCoin);
        // Reaches b alone, as a is subscribed on the process-wide bus. No second thread is
        // started: the override acts on the thread that created it, here the test's own.
        TarnMessenger::BroadCast("UpdatePlayerCoin", std::int64_t{5});
    }
    // With the scope ended, the same call goes to the process-wide bus again, where b was never
    // added.
    TarnMessenger::BroadCast("UpdatePlayerCoin", std::int64_t{6});
    EXPECT_EQ(heard, (std::vector<std::string>{"b:5", "a:6"}));
}

}  // namespace
}  // namespace ServicesTest
