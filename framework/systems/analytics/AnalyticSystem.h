#pragma once

#include <span>
#include <string_view>

#include "framework/systems/IBaseGameSystem.h"
#include "framework/systems/analytics/AnalyticParameter.h"
#include "framework/systems/analytics/IAnalyticSystem.h"

namespace TarnFramework::Gameplay::GameSystem::Analytics {

// Every record goes to every registered back end; the active one has no special role here.
class AnalyticSystem : public IBaseGameSystem<IAnalyticSystem> {
public:
    void LogScreen(std::string_view screen) const;
    void LogEvent(std::string_view eventName, std::span<const AnalyticParameter> parameters = {}) const;
    void LogException(std::string_view description, bool isFatal) const;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics
