#pragma once

#include <functional>

namespace TarnFramework::ThreadUtils {

// Plain background threads. What the action touches is the caller's business: engine objects
// only from the main thread (hand such work over with RoutineRunner::RunInMainThread).
class ThreadHelper {
public:
    // Runs `action` once on a new detached thread.
    static void Run(std::function<void()> action);
    // Blocks the calling thread for `milliseconds` (none when not positive).
    static void Sleep(int milliseconds);
};

}  // namespace TarnFramework::ThreadUtils
