#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Pace.h"

namespace Engine {

class Routine;

// What a suspended routine waits for. The scheduler checks it once per frame, after Update.
struct RoutineWait {
    enum class Kind { None, Frame, Seconds, Until, Child };
    Kind kind = Kind::None;
    long long afterFrame = 0;  // resume only in a later frame than this one
    double resumeAt = 0;       // game seconds (Time::TimeSinceStart)
    std::function<bool()> predicate;
    Routine* child = nullptr;  // the awaited routine, a temporary that lives in the awaiting frame
};

// A resumable timed routine: a C++20 coroutine returning `Routine`, driven one step per frame
// by the RoutineScheduler once a component starts it with `RoutineScheduler::Start`.
//
//     Routine Blink() {
//         co_await WaitSeconds{0.5f};   // game seconds: frozen while the game is suspended
//         co_await NextFrame{};
//         co_await WaitUntil{[&] { return _ready; }};
//         co_await FadeOut();           // another routine, run to its end first
//     }
//
// Move-only; destroying the owning object ends the routine at once with its local variables.
// An exception leaving the routine ends it; a nested routine's exception reaches the routine
// awaiting it, an outermost one is logged as an error by the scheduler.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        // The pace in force where the routine was created: its steps run under it, its waits
        // last that much of their seconds (see Pace).
        float pace = Pace::Current();

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Lazily started: the scheduler (or the awaiting routine) runs the first step.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    // Runs the routine until its next wait or its end, if what it waits for has come.
    // `frame` and `now` are the frame number and game time read once for the whole frame.
    // Returns true when the routine has ended. An exception of the routine is rethrown here.
    bool Step(long long frame, double now);
    // Game seconds from `now` until the routine may go on: 0 when it looks again in the next
    // frame (a frame wait, a condition, a step not yet run), the time left on a timed wait.
    double ResumesIn(double now) const;

    // co_await another routine: it starts at once and the awaiting routine goes on when it ends.
    struct Awaiter {
        Routine& routine;
        bool await_ready();
        void await_suspend(Handle awaiting);
        void await_resume();
    };
    Awaiter operator co_await() && { return Awaiter{*this}; }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    bool Ready(long long frame, double now);
    void Resume();

    Handle _handle;
};

// Resumes in the first frame in which at least `seconds` of game time, times the routine's pace,
// have passed (never in the frame that started the wait).
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the predicate holds already, otherwise in the first frame it holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

}  // namespace Engine
