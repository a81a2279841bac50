#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "services/TarnListener.h"

namespace TarnFramework::Messenger {

// Base of the listener lists kept by the bus; the concrete list's type is the signature of
// its event name.
class TarnCallbackBase {
public:
    virtual ~TarnCallbackBase() = default;
    virtual std::size_t Count() const = 0;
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
        auto next = std::make_shared<std::vector<Handler>>(*_handlers);
        next->push_back(std::move(handler));
        _handlers = std::move(next);
    }

    void Remove(const TarnListener& listener) {
        auto next = std::make_shared<std::vector<Handler>>(*_handlers);
        auto removed = std::remove_if(next->begin(), next->end(),
                                      [&](const Handler& h) { return h.listener == listener; });
        if (removed == next->end()) return;
        next->erase(removed, next->end());
        _handlers = std::move(next);
    }

    void Invoke(const Args&... args) const {
        // Copy-on-write: holding this snapshot keeps the handlers of this call alive and
        // unchanged, whatever the handlers do to the list (or the bus) meanwhile.
        std::shared_ptr<const std::vector<Handler>> snapshot = _handlers;
        for (const Handler& handler : *snapshot)
            if (handler.listener.IsAlive()) handler.call(args...);
    }

    std::size_t Count() const override { return _handlers->size(); }

private:
    std::shared_ptr<const std::vector<Handler>> _handlers = std::make_shared<const std::vector<Handler>>();
};

}  // namespace TarnFramework::Messenger
