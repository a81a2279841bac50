#pragma once

#include <string_view>

#include "framework/systems/log/LogLevel.h"

namespace TarnFramework::Gameplay::GameSystem::Log {

// Somewhere log lines go: a console, a file, a remote collector.
class ILogSystem {
public:
    virtual ~ILogSystem() = default;

    virtual void Log(std::string_view message, LogLevel level) = 0;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Log
