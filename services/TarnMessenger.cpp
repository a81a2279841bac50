/*
 * Holds the part of the bus that does not depend on argument types: finding the tables, looking up
 * a name and logging why an operation stops. Every access to the tables goes through State(),
 * which also brings the scene helper into being. The templates call a lookup first, then cast the
 * list it returns to their own signature, and report a mismatch if the entry has another one.
 */
#include "services/TarnMessenger.h"

#include <string>

#include "services/KeptInstance.h"
#include "services/TarnMessengerHelper.h"

namespace TarnFramework::Messenger {

namespace {

// Only the first "{0}" is filled in. The format must contain one, since std::string::replace
// throws std::out_of_range when find returns npos.
std::string Quote(std::string_view format, std::string_view name) {
    std::string line(format);
    line.replace(line.find("{0}"), 3, name);
    return line;
}

}  // namespace

bool TarnMessenger::_helperMade = false;

// A thread with an override gets its tables without the helper being made.
TarnMessengerState& TarnMessenger::State() {
    // The helper is made once per run: components unsubscribing while the scenes are torn down
    // at exit must not bring a new scene object into being.
    if (!_helperMade && !TarnMessengerState::HasOverride()) {
        // Set before the helper is created, so a call that comes back here during its creation
        // does not start a second one.
        _helperMade = true;
        // The static local registers the callback once, however often the flag is cleared and this
        // branch runs again.
        static const bool registered =
            (Singleton::SingletonRegistry::Register([] { _helperMade = false; }), true);
        (void)registered;
        Singleton::KeptInstance<TarnMessengerHelper>::GetOrCreate("[TarnFramework.Messenger.TarnMessenger]");
    }
    return TarnMessengerState::Default();
}

TarnMessengerHelper* TarnMessenger::InstanceObject() {
    return Singleton::KeptInstance<TarnMessengerHelper>::Get();
}

void TarnMessenger::MaskAsGlobalMessage(std::string_view name) {
    State().MaskAsGlobalMessage(name);
}

void TarnMessenger::Cleanup() {
    State().Cleanup();
}

// The returned pointer is borrowed from the map and dies with the entry. On null, RemoveEvent's
// dynamic_cast also gives null, so nothing more happens after the log line.
TarnCallbackBase* TarnMessenger::CheckForRemove(std::string_view name) {
    auto& messages = State().Messages();
    auto entry = messages.find(name);
    if (entry == messages.end()) {
        Engine::Log::Warning(
            Quote("Attempting to remove listener for type \"{0}\" but Messenger doesn't know about this "
                  "event type.",
                  name));
        return nullptr;
    }
    // Entries are made with their list, so this guards against a broken entry rather than
    // against anything the bus does itself.
    if (!entry->second) {
        Engine::Log::Error(Quote(
            "Attempting to remove listener with for event type \"{0}\" but current listener is null.", name));
        return nullptr;
    }
    return entry->second.get();
}

// Returns a shared owner, unlike CheckForRemove, because handlers run while the caller holds it
// and may erase the entry.
std::shared_ptr<TarnCallbackBase> TarnMessenger::CheckForBroadcast(std::string_view name) {
    auto& messages = State().Messages();
    auto entry = messages.find(name);
    if (entry == messages.end()) {
        Engine::Log::Warning(Quote("Broadcasting message \"{0}\" but no listener found.", name));
        return nullptr;
    }
    if (!entry->second) {
        Engine::Log::Error(Quote("Broadcasting message \"{0}\" but current listener is null.", name));
        return nullptr;
    }
    return entry->second;
}

void TarnMessenger::ReportAddMismatch(std::string_view name) {
    Engine::Log::Error(Quote(
        "Adding listener for event \"{0}\" with a different signature than its listeners; not added.", name));
}

void TarnMessenger::ReportBroadcastMismatch(std::string_view name) {
    Engine::Log::Error(Quote(
        "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.", name));
}

}  // namespace TarnFramework::Messenger
