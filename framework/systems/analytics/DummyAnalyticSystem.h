#pragma once

#include <span>
#include <string_view>

#include "framework/systems/analytics/IAnalyticSystem.h"

// The namespace's spelling is part of the registry key ("System <key> already exist"), which
// callers may match on; it stays as it is.
namespace TarnFramework::Gameplay::GameSystem::Analytics::Implemetation {

// The console back end: one line in the engine's log per record, screens and events at info
// level, exceptions at error level. The event line opens with a double quote that nothing
// closes; readers of the console match on it, so it stays.
class DummyAnalyticSystem : public IAnalyticSystem {
public:
    void LogScreen(std::string_view screen) override;
    void LogEvent(std::string_view eventName, std::span<const AnalyticParameter> parameters) override;
    // The description only: whether it was fatal is not shown.
    void LogException(std::string_view exceptionDescription, bool isFatal) override;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics::Implemetation
