/*
 * Keeps a mutex-guarded list of reset callbacks and runs them on request.
 */
#include "services/SingletonRegistry.h"

#include <mutex>
#include <utility>
#include <vector>

namespace TarnFramework::Singleton {

namespace {

std::mutex& RegistryLock() {
    // Built on first call, so registering works even during static initialisation.
    static std::mutex lock;
    return lock;
}

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void SingletonRegistry::Register(std::function<void()> reset) {
    std::lock_guard lock(RegistryLock());
    Resets().push_back(std::move(reset));
}

void SingletonRegistry::ResetAll() {
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(RegistryLock());
        // The copy lets resets run outside the lock, so one may itself call Register.
        resets = Resets();
    }
    for (auto& reset : resets) reset();
}

}  // namespace TarnFramework::Singleton
