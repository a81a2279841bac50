#pragma once

#include <span>
#include <string_view>

#include "framework/systems/analytics/AnalyticParameter.h"

namespace TarnFramework::Gameplay::GameSystem::Analytics {

// An analytics back end. An event without parameters is handed an empty span.
class IAnalyticSystem {
public:
    virtual ~IAnalyticSystem() = default;

    virtual void LogScreen(std::string_view screen) = 0;
    virtual void LogEvent(std::string_view eventName, std::span<const AnalyticParameter> parameters) = 0;
    virtual void LogException(std::string_view exceptionDescription, bool isFatal) = 0;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics
