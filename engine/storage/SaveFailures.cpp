/*
 * Keeps the first failure's text and the hook in one process-wide state; whichever of Report and
 * SetFirstFailureHook comes second fires the hook.
 */
#include "engine/storage/SaveFailures.h"

#include <utility>

namespace Engine {

namespace {

struct State {
    std::string first;
    SaveFailures::Hook hook;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void SaveFailures::Report(const std::string& why) {
    State& s = S();
    if (!s.first.empty()) return;
    // An empty text stands for no failure so far, so a report without a reason needs one of its
    // own.
    s.first = why.empty() ? "unknown error" : why;
    if (s.hook) s.hook(s.first);
}

void SaveFailures::SetFirstFailureHook(Hook hook) {
    State& s = S();
    s.hook = std::move(hook);
    if (s.hook && !s.first.empty()) s.hook(s.first);
}

std::string SaveFailures::First() {
    return S().first;
}

void SaveFailures::Reset() {
    S() = State{};
}

}  // namespace Engine
