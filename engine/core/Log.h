#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

// The process-wide log. Lines below the minimum level are dropped before any formatting
// cost is paid by the caller who checks `Enabled` first. Thread-safe: the simulator logs
// from worker threads.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static bool Enabled(LogLevel level);
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // Replaces where lines go (standard error by default); an empty sink restores the default.
    static void SetSink(Sink sink);

    static const char* LevelName(LogLevel level);
};

}  // namespace Engine
