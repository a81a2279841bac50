#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

// What a line is about: the levels, plus an exception that escaped to a catch point. An
// exception line has the error level, so the minimum level and the sink treat it as an error.
enum class LogKind { Debug, Info, Warning, Error, Exception };

// One line as listeners see it. `context` names where it was raised (for an exception, the
// place that caught it); empty when the writer gave none.
struct LogLine {
    LogLevel level = LogLevel::Info;
    LogKind kind = LogKind::Info;
    std::string_view message;
    std::string_view context;
};

// The process-wide log. Lines below the minimum level are dropped before any formatting
// cost is paid by the caller who checks `Enabled` first. Thread-safe: the simulator logs
// from worker threads.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using Listener = std::function<void(const LogLine&)>;
    using ListenerId = std::uint64_t;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});
    // An exception that escaped to `context`, the place that caught it.
    static void Exception(std::string_view message, std::string_view context);
    // The exception being handled (inside a catch block or a terminate handler), described as
    // well as its type allows; does nothing when there is none.
    static void CurrentException(std::string_view context);

    static bool Enabled(LogLevel level);
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // Replaces where lines go (standard error by default); an empty sink restores the default.
    static void SetSink(Sink sink);

    // Listeners hear every line the minimum level lets through, beside the sink, on the thread
    // that wrote it. A listener may write lines itself: those go to the sink only, so a listener
    // cannot feed itself.
    static ListenerId AddListener(Listener listener);
    static void RemoveListener(ListenerId id);
    static void ClearListeners();

    static const char* LevelName(LogLevel level);
    static const char* KindName(LogKind kind);
};

}  // namespace Engine
