#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"

using namespace Engine;

namespace {

// What a listener does the first time it is called, after writing down its name.
enum class Step {
    SubscribeD,  // subscribes a new listener "d"
    UnsubscribeSelf,
    UnsubscribeNext,       // the listener subscribed right after it
    UnsubscribeA,          // the first listener, already called by this raise
    UnsubscribeNextLater,  // the next one, with Unsubscribing::FromNextRaise
    RaiseNested,
    DestroyEvent,
    Throw,
};

struct RaiseCase {
    const char* name;
    // Steps of the listeners "a", "b" and "c", subscribed in that order.
    std::map<std::string, std::vector<Step>> steps;
    // Who is called by the first raise, in order (a nested raise's calls where it happens).
    std::string first;
    // Who is called by a raise after the first, once "late" has been subscribed; none when the
    // event has been destroyed.
    std::string next;
};

const RaiseCase kRaiseCases[] = {
    {"NothingChanges", {}, "a b c", "a b c late"},
    {"SubscribedDuringARaiseWaitsForTheNext", {{"a", {Step::SubscribeD}}}, "a b c", "a b c d late"},
    {"ANestedRaiseCallsWhoWasSubscribedBeforeIt",
     {{"a", {Step::SubscribeD, Step::RaiseNested}}},
     "a a b c d b c",
     "a b c d late"},
    {"UnsubscribingItselfLeavesTheOthers", {{"a", {Step::UnsubscribeSelf}}}, "a b c", "b c late"},
    {"UnsubscribedByAnEarlierOneIsNotCalled", {{"a", {Step::UnsubscribeNext}}}, "a c", "a c late"},
    {"UnsubscribingOneAlreadyCalled", {{"b", {Step::UnsubscribeA}}}, "a b c", "b c late"},
    {"UnsubscribedFromTheNextRaiseIsStillCalledByThisOne",
     {{"a", {Step::UnsubscribeNextLater}}},
     "a b c",
     "a c late"},
    {"UnsubscribedInsideANestedRaiseIsSkippedByTheOuterOne",
     {{"a", {Step::RaiseNested}}, {"b", {Step::UnsubscribeNext}}},
     "a a b b",
     "a b late"},
    {"AThrowingListenerStopsTheRaise", {{"b", {Step::Throw}}}, "a b", "a b c late"},
    {"ChangesMadeBeforeAThrowStay",
     {{"a", {Step::SubscribeD}}, {"b", {Step::UnsubscribeNext, Step::Throw}}},
     "a b",
     "a b d late"},
    {"AThrowFromANestedRaiseLeavesBothRaisesUndone",
     {{"a", {Step::RaiseNested}}, {"b", {Step::Throw}}},
     "a a b",
     "a b c late"},
    {"DestroyingTheEventEndsTheRaise", {{"b", {Step::DestroyEvent}}}, "a b", ""},
    {"DestroyingTheEventUnsubscribedFirst", {{"b", {Step::UnsubscribeSelf, Step::DestroyEvent}}}, "a b", ""},
    {"DestroyingTheEventInANestedRaiseEndsTheOuterOneToo",
     {{"a", {Step::RaiseNested}}, {"b", {Step::DestroyEvent}}},
     "a a b",
     ""},
};

class EventRaiseTest : public ::testing::TestWithParam<RaiseCase> {
protected:
    void Subscribe(const std::string& name) {
        // The name is a capture of the callable, read again after the steps: a callable freed by
        // its own unsubscription or by the event's destruction shows as a use after free.
        _tokens[name] = _event->Subscribe([this, name] {
            _calls += (_calls.empty() ? "" : " ") + name;
            auto steps = GetParam().steps.find(name);
            if (steps != GetParam().steps.end() && _stepped.insert(name).second)
                for (Step step : steps->second) Take(step, name);
            _finished.push_back(name);
        });
        _order.push_back(name);
    }

    void Take(Step step, const std::string& name) {
        switch (step) {
            case Step::SubscribeD:
                Subscribe("d");
                break;
            case Step::UnsubscribeSelf:
                _event->Unsubscribe(_tokens[name]);
                break;
            case Step::UnsubscribeNext:
                _event->Unsubscribe(_tokens[Next(name)]);
                break;
            case Step::UnsubscribeA:
                _event->Unsubscribe(_tokens["a"]);
                break;
            case Step::UnsubscribeNextLater:
                _event->Unsubscribe(_tokens[Next(name)], Unsubscribing::FromNextRaise);
                break;
            case Step::RaiseNested:
                _event->Raise();
                break;
            case Step::DestroyEvent:
                _event.reset();
                break;
            case Step::Throw:
                throw std::runtime_error("listener failed");
        }
    }

    std::string Next(const std::string& name) const {
        auto at = std::find(_order.begin(), _order.end(), name);
        return *(at + 1);
    }

    bool Throws() const {
        for (const auto& [name, steps] : GetParam().steps)
            if (std::find(steps.begin(), steps.end(), Step::Throw) != steps.end()) return true;
        return false;
    }

    std::unique_ptr<Event<>> _event = std::make_unique<Event<>>();
    std::map<std::string, EventToken> _tokens;
    std::vector<std::string> _order;
    std::set<std::string> _stepped;
    std::string _calls;
    std::vector<std::string> _finished;
};

TEST_P(EventRaiseTest, CallsWhoTheRuleSays) {
    for (const char* name : {"a", "b", "c"}) Subscribe(name);
    if (Throws())
        EXPECT_THROW(_event->Raise(), std::runtime_error);
    else
        _event->Raise();
    EXPECT_EQ(_calls, GetParam().first) << "first raise";

    if (!_event) {
        EXPECT_EQ(GetParam().next, "");
        return;
    }
    _calls.clear();
    Subscribe("late");
    _event->Raise();
    EXPECT_EQ(_calls, GetParam().next) << "next raise";
}

INSTANTIATE_TEST_SUITE_P(Rules, EventRaiseTest, ::testing::ValuesIn(kRaiseCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(EventTest, TokensNameOneSubscriptionEach) {
    Event<int> event;
    std::vector<int> seen;
    auto record = [&seen](int value) { seen.push_back(value); };
    EventToken first = event.Subscribe(record);
    EventToken second = event.Subscribe(record);
    EXPECT_NE(first, second);
    EXPECT_NE(first, EventToken{0});
    event.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 1})) << "the same callable subscribed twice is called twice";

    event.Unsubscribe(first);
    // Tokens that name nothing (none, unknown, already unsubscribed) change nothing.
    for (EventToken stale : {EventToken{0}, second + 100, first}) event.Unsubscribe(stale);
    seen.clear();
    event.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_TRUE(event.HasSubscriber());
    event.RemoveListener(second);
    EXPECT_FALSE(event.HasSubscriber());
    EventToken third = event.AddListener(record);
    EXPECT_NE(third, first) << "a token is never handed out twice";
    EXPECT_NE(third, second) << "a token is never handed out twice";
}

// Arguments taken by value reach every listener whole: none is moved into the first one.
TEST(EventTest, EveryListenerGetsTheRaisedArguments) {
    Event<std::string, int> event;
    std::vector<std::string> seen;
    for (const char* who : {"a", "b"})
        event.Subscribe([&seen, who](std::string text, int count) {
            seen.push_back(std::string(who) + ":" + text + ":" + std::to_string(count));
        });
    event.Raise("deal", 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:deal:3", "b:deal:3"}));
}

}  // namespace
