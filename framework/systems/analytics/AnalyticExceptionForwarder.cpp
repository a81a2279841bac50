#include "framework/systems/analytics/AnalyticExceptionForwarder.h"

#include <exception>

#include "framework/systems/GameDirector.h"
#include "services/RoutineRunner.h"

namespace TarnFramework::Gameplay::GameSystem::Analytics {

thread_local bool AnalyticExceptionForwarder::_delivering = false;

Engine::Log::ListenerId AnalyticExceptionForwarder::Listen() {
    (void)GameDirector::RoutineRunner();
    const std::thread::id mainThread = std::this_thread::get_id();
    return Engine::Log::AddListener([mainThread](const Engine::LogLine& line) { OnLine(line, mainThread); });
}

void AnalyticExceptionForwarder::OnLine(const Engine::LogLine& line, std::thread::id mainThread) {
    if (line.kind != Engine::LogKind::Exception || _delivering) return;
    std::string description(line.message);
    description.append("::").append(line.context);
    if (std::this_thread::get_id() == mainThread) {
        Deliver(description);
        return;
    }
    // None once the run is over: the report then has nowhere to go.
    if (auto* runner = Extension::RoutineExtensions::RoutineRunner::Instance())
        runner->RunInMainThread([description = std::move(description)] { Deliver(description); });
}

void AnalyticExceptionForwarder::Deliver(const std::string& description) {
    _delivering = true;
    // A back end that throws must not end the frame that delivers (nothing above
    // the runner catches), nor leave the runner's queue to be delivered again
    // next frame.
    try {
        GameDirector::Analytic()->LogException(description, true);
    } catch (const std::exception& error) {
        Engine::Log::Error("Analytics could not take the exception report \"" + description +
                           "\": " + error.what());
    } catch (...) {
        Engine::Log::Error("Analytics could not take the exception report \"" + description + "\"");
    }
    _delivering = false;
}

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics
