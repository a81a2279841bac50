#pragma once

#include <string_view>

#include "framework/systems/log/ILogSystem.h"

namespace TarnFramework::Gameplay::GameSystem::Log {

// The default implementation, which drops every line: an application that wants the framework's
// lines registers an implementation of its own.
class SimpleLogSystem : public ILogSystem {
public:
    void Log(std::string_view message, LogLevel level) override;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Log
