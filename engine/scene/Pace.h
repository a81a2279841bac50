#pragma once

namespace Engine {

// A factor on the game seconds of what a piece of code starts: the durations and delays of its
// tweens and the waits of its routines (0.5: everything takes half as long). It is 1 outside any
// Scope. A routine keeps the factor in force where it was created and runs every step under it;
// a tween keeps the one in force where it started and runs its completion under it. So whatever
// a routine or a completion starts in turn goes at the same pace, and one Scope around the start
// of a routine paces all that it leads to, without touching anything else that runs meanwhile.
class Pace {
public:
    static float Current() { return _current; }

    // Puts a factor in force until the scope ends (scopes nest). Only for code that runs
    // straight through: a Scope kept across a routine's wait would pace whatever runs meanwhile.
    class [[nodiscard]] Scope {
    public:
        // Factors of 0 or less are taken as 1: nothing may take no time at all.
        explicit Scope(float factor) : _previous(_current) { _current = factor > 0 ? factor : 1; }
        ~Scope() { _current = _previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        float _previous;
    };

private:
    static inline float _current = 1;
};

}  // namespace Engine
