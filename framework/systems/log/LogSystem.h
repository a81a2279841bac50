#pragma once

#include <string_view>

#include "framework/systems/IBaseGameSystem.h"
#include "framework/systems/log/ILogSystem.h"
#include "framework/systems/log/LogLevel.h"

namespace TarnFramework::Gameplay::GameSystem::Log {

// Writes nothing itself: every line goes, with its level, to every registered implementation,
// the active one having no special role. With only the default SimpleLogSystem registered the
// lines go nowhere.
class LogSystem : public IBaseGameSystem<ILogSystem> {
public:
    void LogDetail(std::string_view message, LogLevel level) const;
    // At Debug.
    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;
    // At FunctionalError.
    void LogException(std::string_view message) const;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Log
