#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "framework/systems/analytics/IAnalyticSystem.h"

namespace FrameworkSystemsTest {

// One call an analytics back end received.
struct AnalyticRecord {
    char by = '?';     // which fake
    std::string what;  // "screen", "event" or "exception"
    std::string text;  // the screen, the event's name or the description
    std::vector<std::pair<std::string, std::string>> parameters;
    bool isFatal = false;
    std::thread::id thread;

    friend bool operator==(const AnalyticRecord& a, const AnalyticRecord& b) {
        return a.by == b.by && a.what == b.what && a.text == b.text && a.parameters == b.parameters &&
               a.isFatal == b.isFatal;
    }
};
std::ostream& operator<<(std::ostream& out, const AnalyticRecord& record);

// Every fake writes into one journal, so that a test sees the order across back ends.
class RecordingAnalytics : public TarnFramework::Gameplay::GameSystem::Analytics::IAnalyticSystem {
public:
    static inline std::vector<AnalyticRecord> journal;

    void LogScreen(std::string_view screen) override;
    void LogEvent(std::string_view eventName,
                  std::span<const TarnFramework::Gameplay::GameSystem::Analytics::AnalyticParameter>
                      parameters) override;
    void LogException(std::string_view exceptionDescription, bool isFatal) override;

protected:
    virtual char Letter() const = 0;

private:
    AnalyticRecord& Note(const char* what, std::string_view text);
};

class AnalyticsA : public RecordingAnalytics {
    char Letter() const override { return 'A'; }
};
class AnalyticsB : public RecordingAnalytics {
    char Letter() const override { return 'B'; }
};

}  // namespace FrameworkSystemsTest
