#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "services/TarnListener.h"

namespace TarnFramework::Messenger {

// Base of the listener lists kept by the bus; the concrete list's type is the signature of
// its event name.
class TarnCallbackBase {
public:
    virtual ~TarnCallbackBase() = default;
};

// One handler: the listener's identity and the call it makes.
template <class... Args>
struct TarnHandler {
    TarnListener listener;
    std::function<void(Args...)> call;
};

// Makes a handler calling `method` on `receiver`. The signature is the method's parameter types
// without references and const: a method taking `const std::string&` listens to string events.
template <class Receiver, class Owner, class... Params>
requires std::derived_from<Receiver, Owner> TarnHandler<std::decay_t<Params>...> MakeHandler(
    Receiver* receiver, void (Owner::*method)(Params...)) {
    return {TarnListener(receiver, method),
            [receiver, method](std::decay_t<Params>... args) { (receiver->*method)(std::move(args)...); }};
}

template <class Receiver, class Owner, class... Params>
requires std::derived_from<Receiver, Owner> TarnHandler<std::decay_t<Params>...> MakeHandler(
    const Receiver* receiver, void (Owner::*method)(Params...) const) {
    return {TarnListener(receiver, method),
            [receiver, method](std::decay_t<Params>... args) { (receiver->*method)(std::move(args)...); }};
}

// An ordered multicast list of handlers of one signature:
//   - Add appends, without a duplicate check (added twice, called twice);
//   - Remove drops every registration of the listener; an unknown listener changes nothing;
//   - Invoke calls in order of addition the handlers registered when it starts: changes made by
//     a handler during the call take effect from the next one. Handlers whose receiver was
//     destroyed are skipped. An exception from a handler stops the call and reaches the caller.
template <class... Args>
class TarnCallback final : public TarnCallbackBase {
public:
    using Handler = TarnHandler<Args...>;

    void Add(Handler handler) {
        auto call = [listener = handler.listener, call = std::move(handler.call)](const Args&... args) {
            if (listener.IsAlive()) call(args...);
        };
        _registrations.push_back({std::move(handler.listener), _event.Subscribe(std::move(call))});
    }

    void Remove(const TarnListener& listener) {
        // Unlike a widget's event, the bus lets a broadcast already running still call it.
        for (const Registration& registration : _registrations)
            if (registration.listener == listener)
                _event.Unsubscribe(registration.token, Engine::Unsubscribing::FromNextRaise);
        std::erase_if(_registrations,
                      [&](const Registration& registration) { return registration.listener == listener; });
    }

    void Invoke(const Args&... args) const { _event.Raise(args...); }

private:
    struct Registration {
        TarnListener listener;
        Engine::EventToken token;
    };

    Engine::Event<const Args&...> _event;
    std::vector<Registration> _registrations;
};

}  // namespace TarnFramework::Messenger
