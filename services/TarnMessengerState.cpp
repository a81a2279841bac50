#include "services/TarnMessengerState.h"

#include <algorithm>

namespace TarnFramework::Messenger {

void TarnMessengerState::MaskAsGlobalMessage(std::string_view name) {
    if (std::find(_permantMessage.begin(), _permantMessage.end(), name) == _permantMessage.end())
        _permantMessage.emplace_back(name);
}

void TarnMessengerState::Cleanup() {
    // Collect first, erase afterwards: erasing while walking the map would invalidate the walk.
    std::vector<std::string> doomed;
    for (const auto& [name, list] : _messageMap)
        if (std::find(_permantMessage.begin(), _permantMessage.end(), name) == _permantMessage.end())
            doomed.push_back(name);
    for (const std::string& name : doomed) _messageMap.erase(name);
}

}  // namespace TarnFramework::Messenger
