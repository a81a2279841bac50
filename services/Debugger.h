#pragma once

#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace TarnFramework::LogUtils {

// The framework's way into the engine's log. Formats take numbered placeholders, "{0}" for
// the first argument and so on; a placeholder without its argument is written as it stands.
// Nothing is formatted for a level the log drops.
class Debugger {
public:
    static void Log(std::string_view message) { Engine::Log::Info(message); }
    static void LogWarning(std::string_view message) { Engine::Log::Warning(message); }
    static void LogError(std::string_view message) { Engine::Log::Error(message); }
    // The exception's message at error level.
    static void LogException(const std::exception& exception) { Engine::Log::Error(exception.what()); }

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Write(Engine::LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        Write(Engine::LogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        Write(Engine::LogLevel::Error, format, args...);
    }

    static std::string Format(std::string_view format, const std::vector<std::string>& args);

private:
    template <class Arg>
    static std::string Text(const Arg& arg) {
        std::ostringstream out;
        out << std::boolalpha << arg;
        return out.str();
    }
    template <class... Args>
    static void Write(Engine::LogLevel level, std::string_view format, const Args&... args) {
        if (Engine::Log::Enabled(level)) Engine::Log::Write(level, Format(format, {Text(args)...}));
    }
};

}  // namespace TarnFramework::LogUtils
