/*
 * Gives each named method a fixed level and sends it through LogDetail, the one place that loops
 * over the implementations. No level is filtered here, so dropping lines is left to each
 * implementation.
 */
#include "framework/systems/log/LogSystem.h"

namespace TarnFramework::Gameplay::GameSystem::Log {

void LogSystem::LogDetail(std::string_view message, LogLevel level) const {
    for (const auto& [key, system] : Registered()) system->Log(message, level);
}

void LogSystem::Log(std::string_view message) const {
    LogDetail(message, LogLevel::Debug);
}

void LogSystem::LogWarning(std::string_view message) const {
    LogDetail(message, LogLevel::Warning);
}

void LogSystem::LogError(std::string_view message) const {
    LogDetail(message, LogLevel::Error);
}

// An implementation that tests only for Error does not match these lines, since 32 & 8 is 0.
void LogSystem::LogException(std::string_view message) const {
    LogDetail(message, LogLevel::FunctionalError);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Log
