#pragma once

#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace TarnFramework::Gameplay::GameSystem::Analytics {

// Turns every exception line of the engine's log (an exception that escaped to
// a catch point) into a fatal report "message::context" to
// GameDirector::Analytic(); every other line is ignored. There is no portable
// stack trace: the context names the place that caught it.
//
// Reports are delivered on the main thread only: a line written there is
// delivered at once, one written on another thread at the routine runner's next
// frame. A line raised while a report is being delivered (a back end that logs
// its own failure as an exception, say) is not reported again, so that a report
// cannot feed itself.
class AnalyticExceptionForwarder {
public:
    // Must be called on the main thread, which makes the routine runner there:
    // other threads then only find it.
    static Engine::Log::ListenerId Listen();

private:
    static void OnLine(const Engine::LogLine& line, std::thread::id mainThread);
    static void Deliver(const std::string& description);

    static thread_local bool _delivering;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics
