#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// A multicast callback: every subscriber is called, in subscription order, when the event is
// raised; an event without subscribers is skipped. Subscribing gives a token to unsubscribe
// with. A subscription made from inside a callback is first called at the next raise; one
// removed from inside a callback is not called again, even later in the same raise.
template <typename... Args>
class MulticastEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::size_t;

    Token Subscribe(Handler handler) {
        // During a raise the list must not grow: that would move the callback that is running.
        (_raising == 0 ? _handlers : _pending).push_back({++_lastToken, std::move(handler), true});
        return _lastToken;
    }
    void Unsubscribe(Token token) {
        for (auto* list : {&_handlers, &_pending}) {
            for (auto& entry : *list) {
                if (entry.token == token) entry.active = false;
            }
        }
        Compact();
    }
    bool HasSubscriber() const {
        for (const auto* list : {&_handlers, &_pending}) {
            for (const auto& entry : *list) {
                if (entry.active) return true;
            }
        }
        return false;
    }

    void Raise(Args... args) {
        ++_raising;
        for (auto& entry : _handlers) {
            if (entry.active) entry.handler(args...);
        }
        --_raising;
        Compact();
    }

private:
    struct Entry {
        Token token;
        Handler handler;
        bool active;
    };

    // Entries are only erased outside every raise, so a running callback is never destroyed.
    void Compact() {
        if (_raising != 0) return;
        std::erase_if(_handlers, [](const Entry& entry) { return !entry.active; });
        for (auto& entry : _pending) {
            if (entry.active) _handlers.push_back(std::move(entry));
        }
        _pending.clear();
    }

    std::vector<Entry> _handlers;
    std::vector<Entry> _pending;
    Token _lastToken = 0;
    int _raising = 0;
};
