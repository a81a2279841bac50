#pragma once

#include <functional>
#include <string>

namespace Engine {

// Saves that could not be written. Each one is logged where it fails; the player is told of the
// first of the process only, through the hook the game sets (a save that fails once mostly fails
// at every save point after it).
class SaveFailures {
public:
    using Hook = std::function<void(const std::string& why)>;

    // Called for every save that failed, with what went wrong. Main thread.
    static void Report(const std::string& why);
    // Called at the first report of the process, or at once if one came before.
    static void SetFirstFailureHook(Hook hook);
    // The first failure of the process; empty while every save went well.
    static std::string First();
    // A fresh process, for tests.
    static void Reset();
};

}  // namespace Engine
