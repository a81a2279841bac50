/*
 * Passes a line through one gate, the minimum level, then to the sink and after it to the
 * listeners, all on the writer's thread. The sink and the listener list have a mutex each, while
 * the level is an atomic, so a line below the minimum is dropped without a lock. Exceptions take
 * the same path, with the error level and a kind of their own.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

namespace Engine {

namespace {
std::atomic<int> minimumLevel{static_cast<int>(LogLevel::Info)};
std::mutex sinkMutex;
Log::Sink sink;

struct ListenerEntry {
    Log::ListenerId id;
    Log::Listener listener;
};

// Listeners are copied out before being called, so one may add or remove listeners (or write)
// without holding the lock it would need.
std::mutex listenerMutex;
std::vector<ListenerEntry> listeners;
Log::ListenerId nextListenerId = 1;
// Per thread, so a listener at work on one thread does not silence the lines another thread writes
// meanwhile.
thread_local bool insideListener = false;

LogKind KindOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return LogKind::Debug;
        case LogLevel::Info:
            return LogKind::Info;
        case LogLevel::Warning:
            return LogKind::Warning;
        case LogLevel::Error:
        case LogLevel::None:
            break;
    }
    // None has no kind of its own and ends here too; WriteLine drops such a line anyway.
    return LogKind::Error;
}

void ToSink(LogLevel level, std::string_view text) {
    // Held through the sink's call, so lines from several threads come out one at a time; a sink
    // must therefore not write to the log itself.
    std::lock_guard lock(sinkMutex);
    if (sink) {
        sink(level, text);
        return;
    }
    // A string_view need not end in a zero, so its length goes along as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(text.size()), text.data());
}

void ToListeners(const LogLine& line) {
    // A line written by a listener stops here, having reached the sink already.
    if (insideListener) return;
    std::vector<ListenerEntry> current;
    {
        std::lock_guard lock(listenerMutex);
        if (listeners.empty()) return;
        current = listeners;
    }
    insideListener = true;
    for (auto& entry : current) {
        try {
            entry.listener(line);
        } catch (...) {
            // A failing listener must not take the writer (or the other listeners) down with it.
        }
    }
    insideListener = false;
}

void WriteLine(const LogLine& line) {
    // None is the highest level and would pass the first test, so it needs its own. As the minimum
    // it silences everything, Error (3) being below 4.
    if (!Log::Enabled(line.level) || line.level == LogLevel::None) return;
    if (line.kind == LogKind::Exception) {
        std::string text = "An exception escaped in ";
        text.append(line.context).append(": ").append(line.message);
        ToSink(line.level, text);
    } else {
        ToSink(line.level, line.message);
    }
    ToListeners(line);
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::None:
            return "none";
    }
    return "?";
}

const char* Log::KindName(LogKind kind) {
    switch (kind) {
        case LogKind::Debug:
            return "debug";
        case LogKind::Info:
            return "info";
        case LogKind::Warning:
            return "warning";
        case LogKind::Error:
            return "error";
        case LogKind::Exception:
            return "exception";
    }
    return "?";
}

bool Log::Enabled(LogLevel level) {
    return static_cast<int>(level) >= minimumLevel.load(std::memory_order_relaxed);
}

void Log::SetMinimumLevel(LogLevel level) {
    minimumLevel.store(static_cast<int>(level));
}

LogLevel Log::MinimumLevel() {
    return static_cast<LogLevel>(minimumLevel.load());
}

void Log::SetSink(Sink newSink) {
    std::lock_guard lock(sinkMutex);
    sink = std::move(newSink);
}

Log::ListenerId Log::AddListener(Listener listener) {
    std::lock_guard lock(listenerMutex);
    ListenerId id = nextListenerId++;
    listeners.push_back({id, std::move(listener)});
    return id;
}

// A thread that has already copied the list may still call the removed listener for its current
// line, so what the listener uses must outlive that call.
void Log::RemoveListener(ListenerId id) {
    std::lock_guard lock(listenerMutex);
    std::erase_if(listeners, [id](const ListenerEntry& entry) { return entry.id == id; });
}

void Log::ClearListeners() {
    std::lock_guard lock(listenerMutex);
    listeners.clear();
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    WriteLine({level, KindOf(level), message, context});
}

void Log::Exception(std::string_view message, std::string_view context) {
    WriteLine({LogLevel::Error, LogKind::Exception, message, context});
}

// Rethrows the exception only to learn its type: a std::exception gives its own text, anything
// else a fixed one.
void Log::CurrentException(std::string_view context) {
    std::exception_ptr current = std::current_exception();
    if (!current) return;
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& error) {
        Exception(error.what(), context);
    } catch (...) {
        Exception("an exception that is not a std::exception", context);
    }
}

}  // namespace Engine
