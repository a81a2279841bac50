#pragma once

namespace TarnFramework::Gameplay::GameSystem::Log {

// A flag set, so that an implementation can be handed a mix ("Warning | Error") and test for
// each flag with `&`.
enum class LogLevel : int {
    None = 0,
    Info = 1,
    Debug = 2,
    Warning = 4,
    Error = 8,
    FunctionalMessage = 16,
    FunctionalError = 32,
    All = 63,
};

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr LogLevel operator&(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace TarnFramework::Gameplay::GameSystem::Log
