#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/DefaultInstance.h"
#include "services/TarnCallback.h"

namespace TarnFramework::Messenger {

// The bus's tables: one listener list per event name and the names marked global. The
// process-wide one serves the game; a thread that plays on its own (a test's worker) puts a
// private one in place with Singleton::ScopedInstanceOverride, so buses never cross threads.
class TarnMessengerState : public Singleton::DefaultInstance<TarnMessengerState> {
public:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using MessageMap =
        std::unordered_map<std::string, std::shared_ptr<TarnCallbackBase>, NameHash, std::equal_to<>>;

    MessageMap& Messages() { return _messageMap; }
    const std::vector<std::string>& PermanentMessages() const { return _permantMessage; }

    void MaskAsGlobalMessage(std::string_view name);
    // Forgets every event name not marked global, with its listeners.
    void Cleanup();

private:
    MessageMap _messageMap;
    std::vector<std::string> _permantMessage;
};

}  // namespace TarnFramework::Messenger
