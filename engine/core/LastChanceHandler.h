#pragma once

#include <string>

namespace Engine {

// What happens to an exception nothing caught: it is logged with the exception kind, its context
// naming the thread it escaped from, before the process ends as it would have without it. There
// is no portable stack trace, so the thread is all the context there is.
class LastChanceHandler {
public:
    // Takes the terminate handler over; the thread that calls it is the main thread.
    static void Install();

    // "the main thread", or "thread <id>" for any other.
    static std::string ThreadContext();
};

}  // namespace Engine
