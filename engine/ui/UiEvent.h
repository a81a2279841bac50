#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one listener of a UiEvent, to remove it again. 0 is none.
using ListenerId = std::uint64_t;

// A multicast callback list for widgets (a button's click, a toggle's change).
// Invoking walks a copy, so listeners may add or remove listeners (themselves included)
// while it runs; a listener removed during the walk is not called after its removal.
template <class... Args>
class UiEvent {
public:
    ListenerId AddListener(std::function<void(Args...)> listener) {
        ListenerId id = ++_lastId;
        _listeners.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(listener))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    bool HasListeners() const { return !_listeners.empty(); }

    void Invoke(Args... args) const {
        auto snapshot = _listeners;
        for (auto& entry : snapshot) {
            bool stillThere = std::any_of(_listeners.begin(), _listeners.end(),
                                          [&](const Entry& e) { return e.id == entry.id; });
            if (stillThere) (*entry.callback)(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<std::function<void(Args...)>> callback;
    };
    std::vector<Entry> _listeners;
    ListenerId _lastId = 0;
};

}  // namespace Engine
