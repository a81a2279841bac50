#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace TestSupport {

// Takes the log's sink while it lives and keeps every line with its level; the default sink
// comes back when it goes. The sink holds this object, so it neither copies nor moves.
class LogCapture {
public:
    LogCapture() {
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            _lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Engine::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line, in the order written.
    std::vector<std::string> Lines() const {
        return Where([](Engine::LogLevel) { return true; });
    }
    // The lines at exactly `level`.
    std::vector<std::string> Lines(Engine::LogLevel level) const {
        return Where([level](Engine::LogLevel at) { return at == level; });
    }
    // The lines at `level` or above.
    std::vector<std::string> AtLeast(Engine::LogLevel level) const {
        return Where([level](Engine::LogLevel at) { return at >= level; });
    }
    // How many lines read `text`.
    long Count(std::string_view text) const {
        return std::count_if(_lines.begin(), _lines.end(),
                             [text](const Line& line) { return line.text == text; });
    }

private:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    template <typename Keep>
    std::vector<std::string> Where(Keep keep) const {
        std::vector<std::string> texts;
        for (const Line& line : _lines)
            if (keep(line.level)) texts.push_back(line.text);
        return texts;
    }

    std::vector<Line> _lines;
};

}  // namespace TestSupport
