/*
 * Passes each record to the registered back ends one after another on the calling thread, with the
 * same views and no copies. With none registered a call does nothing; an exception from one back
 * end reaches the caller before the rest are told.
 */
#include "framework/systems/analytics/AnalyticSystem.h"

namespace TarnFramework::Gameplay::GameSystem::Analytics {

void AnalyticSystem::LogScreen(std::string_view screen) const {
    for (const auto& [key, system] : Registered()) system->LogScreen(screen);
}

void AnalyticSystem::LogEvent(std::string_view eventName,
                              std::span<const AnalyticParameter> parameters) const {
    for (const auto& [key, system] : Registered()) system->LogEvent(eventName, parameters);
}

void AnalyticSystem::LogException(std::string_view description, bool isFatal) const {
    for (const auto& [key, system] : Registered()) system->LogException(description, isFatal);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics
