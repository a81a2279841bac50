/*
 * Starts detached threads and puts the calling thread to sleep.
 */
#include "services/ThreadHelper.h"

#include <chrono>
#include <thread>
#include <utility>

namespace TarnFramework::ThreadUtils {

void ThreadHelper::Run(std::function<void()> action) {
    // Nothing can join the thread, and an exception escaping the action ends the process through
    // std::terminate.
    std::thread(std::move(action)).detach();
}

void ThreadHelper::Sleep(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace TarnFramework::ThreadUtils
