#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifetimes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

struct Entry {
    std::uint64_t id = 0;
    const Object* owner = nullptr;
    std::weak_ptr<const void> ownerAlive;
    Routine routine;
    std::string label;
    bool running = false;
    bool ended = false;
};

struct State {
    // unique_ptr: a routine started from inside a step must not move the entry being stepped.
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
    int stepping = 0;
};

State& S() {
    static State state;
    return state;
}

// Runs one step of the entry; an exception ends the routine and is logged with the exception
// kind, never swallowed.
void StepEntry(Entry& e, long long frame, double now) {
    if (e.ended) return;
    if (e.ownerAlive.expired()) {
        e.ended = true;
        return;
    }
    e.running = true;
    try {
        if (e.routine.Step(frame, now)) e.ended = true;
    } catch (...) {
        Log::CurrentException("a routine of " + e.label);
        e.ended = true;
    }
    e.running = false;
}

// Drops ended routines. Their frames are destroyed after leaving the list, because a local's
// destructor may start or stop routines.
void Sweep() {
    State& s = S();
    if (s.stepping > 0) return;
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& e : s.entries)
        if (e->ended && !e->running) dead.push_back(std::move(e));
    std::erase(s.entries, nullptr);
    dead.clear();
}

// Tweens step before routines, so a routine resumed in a frame reads that frame's tweened values.
constexpr int _FRAME_PHASE_ORDER = 200;

// Once, with the first routine: nothing needs stepping or ending before there is one.
void PlugIntoFrames() {
    static bool plugged = false;
    if (plugged) return;
    plugged = true;
    FrameLoop::AddPhase({_FRAME_PHASE_ORDER,
                         [](float) { RoutineScheduler::StepAll(Time::FrameCount(), Time::TimeSinceStart()); },
                         &RoutineScheduler::Clear});
    auto stop = [](Component& component) { RoutineScheduler::StopAll(component); };
    Lifetimes::AddOwnerHooks({stop, {}, stop});
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Node* node = owner.GetNode();
    if (owner.IsDestroyed() || !node || !node->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on component '" + owner.TypeName() + "' of node '" +
                   (node ? node->Path() : std::string("(none)")) + "': the node is inactive or destroyed");
        return {};
    }
    Lifetimes::HookScope scope;
    return Start(static_cast<const Object&>(owner), std::move(routine),
                 "component '" + owner.TypeName() + "' on node '" + node->Path() + "'");
}

RoutineHandle RoutineScheduler::Start(const Object& owner, Routine routine, std::string label) {
    State& s = S();
    if (!routine.Valid()) return {};
    PlugIntoFrames();
    auto entry = std::make_unique<Entry>();
    entry->id = s.nextId++;
    entry->owner = &owner;
    entry->ownerAlive = owner.AliveToken();
    entry->routine = std::move(routine);
    entry->label = label.empty() ? std::string("an object") : std::move(label);
    Entry& e = *entry;
    std::uint64_t id = e.id;
    s.entries.push_back(std::move(entry));
    ++s.stepping;
    StepEntry(e, Time::FrameCount(), Time::TimeSinceStart());
    --s.stepping;
    Sweep();
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : S().entries)
        if (e && e->id == handle.id) e->ended = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Object& owner) {
    State& s = S();
    if (s.entries.empty()) return;
    for (auto& e : s.entries)
        if (e && e->owner == &owner) e->ended = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    for (auto& e : S().entries)
        if (e && e->id == handle.id) return !e->ended;
    return false;
}

std::size_t RoutineScheduler::RunningCount() {
    return static_cast<std::size_t>(
        std::count_if(S().entries.begin(), S().entries.end(), [](auto& e) { return e && !e->ended; }));
}

double RoutineScheduler::NextResumeIn(double now) {
    double next = std::numeric_limits<double>::infinity();
    for (auto& e : S().entries)
        if (e && !e->ended) next = std::min(next, e->routine.ResumesIn(now));
    return next;
}

void RoutineScheduler::StepAll(long long frame, double now) {
    State& s = S();
    ++s.stepping;
    // Routines started during this pass already ran their first step.
    std::size_t count = s.entries.size();
    for (std::size_t i = 0; i < count; ++i) StepEntry(*s.entries[i], frame, now);
    --s.stepping;
    Sweep();
}

void RoutineScheduler::Clear() {
    State& s = S();
    for (auto& e : s.entries)
        if (e) e->ended = true;
    Sweep();
}

}  // namespace Engine
