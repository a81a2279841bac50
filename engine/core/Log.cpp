#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
std::atomic<int> minimumLevel{static_cast<int>(LogLevel::Info)};
std::mutex sinkMutex;
Log::Sink sink;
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

void Log::Write(LogLevel level, std::string_view message) {
    if (!Enabled(level) || level == LogLevel::None) return;
    std::lock_guard lock(sinkMutex);
    if (sink) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace Engine
