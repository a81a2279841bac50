#include "engine/core/LastChanceHandler.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"

namespace Engine {

namespace {

std::thread::id mainThread;
std::terminate_handler previous = nullptr;
// Two threads may end at once: only the first reports, so the lines do not interleave.
std::atomic_flag reporting = ATOMIC_FLAG_INIT;

[[noreturn]] void OnTerminate() {
    if (!reporting.test_and_set()) Log::CurrentException(LastChanceHandler::ThreadContext());
    if (previous) previous();
    std::abort();
}

}  // namespace

void LastChanceHandler::Install() {
    mainThread = std::this_thread::get_id();
    std::terminate_handler old = std::set_terminate(&OnTerminate);
    if (old != &OnTerminate) previous = old;
}

std::string LastChanceHandler::ThreadContext() {
    if (std::this_thread::get_id() == mainThread) return "the main thread";
    std::ostringstream text;
    text << "thread " << std::this_thread::get_id();
    return text.str();
}

}  // namespace Engine
