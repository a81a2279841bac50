/*
 * Records analytics calls in the shared journal and prints records for failure messages; the three
 * Log methods all go through Note, and two of them then fill in the new entry through the
 * reference it returns.
 */
#include "RecordingAnalytics.h"

namespace FrameworkSystemsTest {

// Prints, for example, A event "tutorial" step=-3. The thread is left out, as it is in the
// equality test.
std::ostream& operator<<(std::ostream& out, const AnalyticRecord& record) {
    out << record.by << " " << record.what << " \"" << record.text << "\"";
    for (const auto& [name, value] : record.parameters) out << " " << name << "=" << value;
    if (record.isFatal) out << " fatal";
    return out;
}

void RecordingAnalytics::LogScreen(std::string_view screen) {
    Note("screen", screen);
}

void RecordingAnalytics::LogEvent(
    std::string_view eventName,
    std::span<const TarnFramework::Gameplay::GameSystem::Analytics::AnalyticParameter> parameters) {
    // The reference points into the journal's vector, so it is valid only until the next Note,
    // which may move the entries.
    AnalyticRecord& record = Note("event", eventName);
    for (const auto& parameter : parameters)
        record.parameters.emplace_back(parameter.Name(), parameter.Value());
}

void RecordingAnalytics::LogException(std::string_view exceptionDescription, bool isFatal) {
    Note("exception", exceptionDescription).isFatal = isFatal;
}

AnalyticRecord& RecordingAnalytics::Note(const char* what, std::string_view text) {
    return journal.emplace_back(
        AnalyticRecord{Letter(), what, std::string(text), {}, false, std::this_thread::get_id()});
}

}  // namespace FrameworkSystemsTest
