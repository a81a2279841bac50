/*
 * Formats each record as one text and hands it to Debugger at once, keeping nothing between calls.
 */
#include "framework/systems/analytics/DummyAnalyticSystem.h"

#include <string>

#include "services/Debugger.h"

namespace TarnFramework::Gameplay::GameSystem::Analytics::Implemetation {

using LogUtils::Debugger;

void DummyAnalyticSystem::LogScreen(std::string_view screen) {
    Debugger::Log("<color=green>[Analytic] - Log Screen - " + std::string(screen) + "</color>");
}

void DummyAnalyticSystem::LogEvent(std::string_view eventName,
                                   std::span<const AnalyticParameter> parameters) {
    std::string line = "\"<color=green>[Analytic] - Log Event - ";
    line.append(eventName).append(" - (");
    // Each pair adds its own brackets and a trailing space: a single parameter start with value 0
    // gives (("start" : 0) ), and no parameters give ().
    for (const AnalyticParameter& parameter : parameters)
        line.append("(\"").append(parameter.Name()).append("\" : ").append(parameter.Value()).append(") ");
    line.append(")</color>");
    Debugger::Log(line);
}

void DummyAnalyticSystem::LogException(std::string_view exceptionDescription, bool isFatal) {
    (void)isFatal;
    // Written as an error, not an exception line, because AnalyticExceptionForwarder turns
    // exception lines into new reports.
    Debugger::LogError("[Analytic] - Log Exception - " + std::string(exceptionDescription));
}

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics::Implemetation
