#pragma once

#include <string_view>
#include <utility>

#include "services/TarnCallback.h"
#include "services/TarnMessenger.h"

namespace TarnFramework::Gameplay::GameSystem::Messenger {

// The event bus as an object, for code that is handed its services rather than reaching for
// the bus's statics. Everything goes to the bus unchanged, its log lines included.
class SimpleMessenger {
public:
    template <class... Args>
    requires(sizeof...(Args) <=
             4) void AddEvent(std::string_view key,
                              TarnFramework::Messenger::TarnHandler<Args...> handler) const {
        TarnFramework::Messenger::TarnMessenger::AddEvent(key, std::move(handler));
    }
    template <class Receiver, class Method>
    void AddEvent(std::string_view key, Receiver* receiver, Method method) const {
        TarnFramework::Messenger::TarnMessenger::AddEvent(key, receiver, method);
    }

    template <class... Args>
    requires(sizeof...(Args) <=
             4) void RemoveEvent(std::string_view key,
                                 const TarnFramework::Messenger::TarnHandler<Args...>& handler) const {
        TarnFramework::Messenger::TarnMessenger::RemoveEvent(key, handler);
    }
    template <class Receiver, class Method>
    void RemoveEvent(std::string_view key, Receiver* receiver, Method method) const {
        TarnFramework::Messenger::TarnMessenger::RemoveEvent(key, receiver, method);
    }

    template <class... Args>
    requires(sizeof...(Args) <= 4) void BroadCast(std::string_view key, Args... args) const {
        TarnFramework::Messenger::TarnMessenger::BroadCast(key, std::move(args)...);
    }

    void MaskAsGlobalMessage(std::string_view key) const;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Messenger
