/*
 * Drives coroutines by polling: Step asks Ready whether the current wait is over and, if so,
 * resumes the body until it next suspends or ends. The awaiters record in the promise what is
 * awaited. A parent waiting for a child steps it from Ready, so one Step on the outermost routine
 * reaches the innermost. An error stays in the failed routine's promise until Step or await_resume
 * rethrows it.
 */
#include "engine/routine/Routine.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace Engine {

namespace {

// Accumulated frame times are sums of floats: a wait of exactly N frames' worth of seconds must
// not slip one frame because the sum came out a hair short.
constexpr double TimeTolerance = 1e-5;

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// Not a pure query: a child wait advances the child.
bool Routine::Ready(long long frame, double now) {
    RoutineWait& wait = _handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::Frame:
            // A strict comparison, so a routine never resumes in the frame it suspended in.
            return frame > wait.afterFrame;
        case RoutineWait::Kind::Seconds:
            // With resumeAt 2.0, a clock at 1.999995 is already enough.
            return frame > wait.afterFrame && now + TimeTolerance >= wait.resumeAt;
        case RoutineWait::Kind::Until:
            return frame > wait.afterFrame && wait.predicate();
        case RoutineWait::Kind::Child:
            try {
                // Step empties the child's error as it throws, so the catch stores it again for
                // await_resume.
                return wait.child->Step(frame, now);
            } catch (...) {
                // The awaiting routine receives it from its co_await.
                wait.child->_handle.promise().error = std::current_exception();
                return true;
            }
    }
    return false;
}

// Zero means that no delay is known, not that the routine is ready: frame and predicate waits give
// it too.
double Routine::ResumesIn(double now) const {
    if (Done()) return 0;
    const RoutineWait& wait = _handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds:
            return std::max(0.0, wait.resumeAt - now - TimeTolerance);
        case RoutineWait::Kind::Child:
            return wait.child->ResumesIn(now);
        default:
            return 0;
    }
}

void Routine::Resume() {
    // Cleared before resuming, because the body records its next wait while it runs; clearing
    // afterwards would wipe that out.
    _handle.promise().wait = RoutineWait{};
    const Pace::Scope pace(_handle.promise().pace);
    _handle.resume();
}

bool Routine::Step(long long frame, double now) {
    if (Done()) return true;
    if (!Ready(frame, now)) return false;
    Resume();
    if (_handle.done() && _handle.promise().error) {
        std::exception_ptr error = std::exchange(_handle.promise().error, nullptr);
        std::rethrow_exception(error);
    }
    return _handle.done();
}

bool Routine::Awaiter::await_ready() {
    if (!routine._handle) return true;
    try {
        // The child starts at once, so one that ends without waiting costs its parent no
        // suspension.
        return routine.Step(Time::FrameCount(), Time::TimeSinceStart());
    } catch (...) {
        routine._handle.promise().error = std::current_exception();
        return true;
    }
}

void Routine::Awaiter::await_suspend(Handle awaiting) {
    RoutineWait& wait = awaiting.promise().wait;
    wait.kind = RoutineWait::Kind::Child;
    wait.child = &routine;
}

void Routine::Awaiter::await_resume() {
    if (!routine._handle) return;
    if (std::exception_ptr error = std::exchange(routine._handle.promise().error, nullptr))
        std::rethrow_exception(error);
}

void WaitSeconds::await_suspend(Routine::Handle awaiting) const {
    RoutineWait& wait = awaiting.promise().wait;
    wait.kind = RoutineWait::Kind::Seconds;
    wait.afterFrame = Time::FrameCount();
    // At a pace of 0.5, a wait of 2 seconds ends 1 second from now.
    wait.resumeAt = Time::TimeSinceStart() + static_cast<double>(seconds * awaiting.promise().pace);
}

void NextFrame::await_suspend(Routine::Handle awaiting) const {
    RoutineWait& wait = awaiting.promise().wait;
    wait.kind = RoutineWait::Kind::Frame;
    wait.afterFrame = Time::FrameCount();
}

void WaitUntil::await_suspend(Routine::Handle awaiting) {
    RoutineWait& wait = awaiting.promise().wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.afterFrame = Time::FrameCount();
    // Moved out, and first tested in a later frame even if it already holds.
    wait.predicate = std::move(predicate);
}

}  // namespace Engine
