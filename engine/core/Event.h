#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Names one subscription to an Event, to end it again. 0 is none.
using EventToken = std::uint64_t;

// When an unsubscription made while the event is being raised takes effect.
enum class Unsubscribing {
    // At once: the listener is not called after its removal, not even later in that raise.
    AtOnce,
    // From the next raise: the raises already running still call it.
    FromNextRaise,
};

// A multicast callback: raising it calls every listener, in order of subscription. A listener
// may do anything to the event it is called from:
//   - a raise calls the listeners subscribed when it starts; one subscribed meanwhile is first
//     called by the next raise (a nested raise started after the subscription included);
//   - a listener unsubscribed meanwhile, itself or another, is not called after its removal
//     (unless removed with Unsubscribing::FromNextRaise); its callable lives until the raises
//     that hold it are over, so a listener may unsubscribe itself and go on;
//   - a listener may destroy the event's owner, and the event with it: the raise then stops
//     after that listener and touches nothing of the event any more;
//   - an exception from a listener stops the raise and reaches the raiser; the event keeps
//     every change the listeners made, and later raises run as usual.
// The list is copied on change and the lists replaced during a raise are kept until the
// raises are over, so a raise allocates nothing and, with no reference counts to move, costs
// no atomic operation either: it is on the road of every round the simulator plays. One
// thread only, as every engine object.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = EventToken;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        if (!_state) return;
        // A raise running still reads the state: the outermost one frees it.
        if (_state->raising > 0)
            _state->alive = false;
        else
            delete _state;
    }

    Token Subscribe(Listener listener) {
        if (!_state) _state = new State;
        const Token token = _state->lastToken + 1;
        auto next = std::make_shared<List>(*_state->listeners);
        next->push_back(std::make_shared<Entry>(Entry{token, std::move(listener)}));
        _state->Replace(std::move(next));
        _state->lastToken = token;
        return token;
    }

    // An unknown token, or one already unsubscribed, changes nothing.
    void Unsubscribe(Token token, Unsubscribing when = Unsubscribing::AtOnce) {
        if (!_state) return;
        const List& current = *_state->listeners;
        auto found = std::find_if(current.begin(), current.end(),
                                  [token](const auto& entry) { return entry->token == token; });
        if (found == current.end()) return;
        auto next = std::make_shared<List>();
        next->reserve(current.size() - 1);
        next->insert(next->end(), current.begin(), found);
        next->insert(next->end(), found + 1, current.end());
        // Running raises hold the entry in their own copy of the list: the mark is what they see.
        if (when == Unsubscribing::AtOnce) (*found)->removed = true;
        _state->Replace(std::move(next));
    }

    bool HasSubscriber() const { return _state && !_state->listeners->empty(); }

    void Raise(Args... args) const {
        if (!_state) return;
        // Kept by the raise itself: a listener may change the list or destroy the event meanwhile.
        State* const state = _state;
        const List& snapshot = *state->listeners;
        const RaiseScope scope(*state);
        for (const std::shared_ptr<Entry>& entry : snapshot) {
            if (entry->removed) continue;
            entry->call(args...);
            if (!state->alive) return;
        }
    }

    // The widgets' names of the same operations (a button's `onClick.AddListener`).
    Token AddListener(Listener listener) { return Subscribe(std::move(listener)); }
    void RemoveListener(Token token) { Unsubscribe(token); }

private:
    struct Entry {
        Token token;
        Listener call;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    // Outlives the event while a raise runs: `alive` is how that raise learns the event is gone.
    struct State {
        std::shared_ptr<const List> listeners = std::make_shared<const List>();
        Token lastToken = 0;
        bool alive = true;
        int raising = 0;  // raises running, nested ones included
        // Lists replaced while a raise runs, which it may still be walking.
        std::vector<std::shared_ptr<const List>> retired;

        void Replace(std::shared_ptr<const List> next) {
            if (raising > 0) retired.push_back(std::move(listeners));
            listeners = std::move(next);
        }
    };
    // Counts a raise for as long as it runs, however it ends; the last one out lets go of the
    // retired lists, and of the state when the event went meanwhile.
    class RaiseScope {
    public:
        explicit RaiseScope(State& state) : _state(state) { ++_state.raising; }
        ~RaiseScope() {
            if (--_state.raising > 0) return;
            if (!_state.alive) {
                delete &_state;
                return;
            }
            _state.retired.clear();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        State& _state;
    };

    // Made by the first subscription: most widgets' events never get one. Owned by the event,
    // or by the raises running when the event is destroyed.
    State* _state = nullptr;
};

}  // namespace Engine
