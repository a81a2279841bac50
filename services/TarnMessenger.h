#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "services/TarnCallback.h"
#include "services/TarnMessengerState.h"

namespace TarnFramework::Messenger {

class TarnMessengerHelper;

// The process-wide publish and subscribe bus. Events are plain case-sensitive names; the
// first AddEvent of a name fixes its signature (arity and exact argument types: int and
// std::int64_t differ). Handlers run at once, on the broadcaster's thread, in order of
// subscription.
//
//     TarnMessenger::AddEvent("UpdatePlayerCoin", this, &MenuUIController::UpdateCoin);
//     TarnMessenger::BroadCast("UpdatePlayerCoin", std::int64_t{1500});
//     TarnMessenger::RemoveEvent("UpdatePlayerCoin", this, &MenuUIController::UpdateCoin);
//
// Every name is a scene event unless marked global: a single-mode scene load forgets it and
// all its listeners. Subscribe in Start (after your scene's load notification) and unsubscribe
// in OnDestroy with the same receiver and method.
//
// Main thread only, no locks. A thread with its own bus (ScopedInstanceOverride of
// TarnMessengerState) uses that one instead; it has no scenes, hence no clean-up.
class TarnMessenger {
public:
    template <class... Args>
    static void AddEvent(std::string_view name, TarnHandler<Args...> handler) {
        auto& messages = State().Messages();
        auto entry = messages.find(name);
        if (entry == messages.end())
            entry = messages.emplace(std::string(name), std::make_shared<TarnCallback<Args...>>()).first;
        if (auto* list = dynamic_cast<TarnCallback<Args...>*>(entry->second.get())) {
            list->Add(std::move(handler));
            return;
        }
        ReportAddMismatch(name);
    }
    template <class Receiver, class Method>
    static void AddEvent(std::string_view name, Receiver* receiver, Method method) {
        AddEvent(name, MakeHandler(receiver, method));
    }

    template <class... Args>
    static void RemoveEvent(std::string_view name, const TarnHandler<Args...>& handler) {
        TarnCallbackBase* entry = CheckForRemove(name);
        if (auto* list = dynamic_cast<TarnCallback<Args...>*>(entry)) list->Remove(handler.listener);
    }
    template <class Receiver, class Method>
    static void RemoveEvent(std::string_view name, Receiver* receiver, Method method) {
        RemoveEvent(name, MakeHandler(receiver, method));
    }

    // The argument types are taken as given (decayed): pass a std::int64_t to a long event.
    template <class... Args>
    static void BroadCast(std::string_view name, Args... args) {
        // Held for the whole broadcast: a handler that loads a scene makes the clean-up forget
        // the entry, and the handlers registered when the broadcast started must still be called.
        std::shared_ptr<TarnCallbackBase> entry = CheckForBroadcast(name);
        if (entry == nullptr) return;
        if (auto* list = dynamic_cast<TarnCallback<std::decay_t<Args>...>*>(entry.get())) {
            list->Invoke(args...);
            return;
        }
        ReportBroadcastMismatch(name);
    }

    // Protects the name's entry, present or future, from the scene-load clean-up.
    static void MaskAsGlobalMessage(std::string_view name);
    // Forgets every name not marked global. Called by the helper on single-mode scene loads.
    static void Cleanup();

    // The helper component that reports scene loads (made with the process-wide bus).
    static TarnMessengerHelper* InstanceObject();

private:
    static TarnMessengerState& State();
    // The entry's list, or none (with its log line) when the operation must stop.
    static TarnCallbackBase* CheckForRemove(std::string_view name);
    static std::shared_ptr<TarnCallbackBase> CheckForBroadcast(std::string_view name);
    static void ReportAddMismatch(std::string_view name);
    static void ReportBroadcastMismatch(std::string_view name);

    static bool _helperMade;
};

}  // namespace TarnFramework::Messenger
