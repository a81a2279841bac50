#pragma once

#include <functional>

namespace TarnFramework::Singleton {

// Every singleton of the process registers how to forget itself here, so that a new run in
// the same process (each test after Engine::FrameLoop::Reset) starts without the
// instances, flags and bus entries of the previous one. The game itself never calls ResetAll.
class SingletonRegistry {
public:
    static void Register(std::function<void()> reset);
    // Forgets every registered singleton, in registration order.
    static void ResetAll();
};

}  // namespace TarnFramework::Singleton
