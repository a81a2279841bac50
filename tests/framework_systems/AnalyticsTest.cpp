/*
 * Checks how analytic parameters turn values into text, what the console back end
 * DummyAnalyticSystem writes to the log, and how AnalyticSystem passes calls on to the back ends
 * added to it. The first two parts are driven by tables, so a new case is a new row. The
 * AnalyticSystem tests add recording back ends that append to one static journal, which they clear
 * before logging and then compare as a whole, so order, duplicates and gaps all count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "RecordingAnalytics.h"
#include "SystemsFixture.h"
#include "framework/systems/analytics/AnalyticParameter.h"
#include "framework/systems/analytics/AnalyticSystem.h"
#include "framework/systems/analytics/DummyAnalyticSystem.h"

namespace FrameworkSystemsTest {

using TarnFramework::Gameplay::GameSystem::Analytics::AnalyticParameter;
using TarnFramework::Gameplay::GameSystem::Analytics::AnalyticSystem;
using TarnFramework::Gameplay::GameSystem::Analytics::Implemetation::DummyAnalyticSystem;

TEST(AnalyticParameterTest, ValuesAreKeptAsText) {
    struct Case {
        AnalyticParameter parameter;
        const char* value;
    };
    // The rows sit where a conversion could lose something. The int64 maximum has no exact double,
    // so passing it through one would end in 808 instead of 807. For doubles the shortest text
    // that reads back as the same value is expected: 0.1 stays "0.1" where 17 digits would give
    // 0.10000000000000001, 1.0 / 3.0 keeps 16 digits, and 3.0 has no decimal point.
    const Case cases[] = {
        {{"zero", 0}, "0"},
        {{"int64 low", std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {{"int64 high", std::numeric_limits<std::int64_t>::max()}, "9223372036854775807"},
        {{"text", std::string("Menu")}, "Menu"},
        {{"literal", "a b"}, "a b"},
        {{"half", 2.5}, "2.5"},
        {{"tenth", 0.1}, "0.1"},
        {{"whole double", 3.0}, "3"},
        {{"negative", -0.75}, "-0.75"},
        {{"third", 1.0 / 3.0}, "0.3333333333333333"},
        {{"large", 1e21}, "1e+21"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.parameter.Value(), c.value) << c.parameter.Name();
}

struct DummyCase {
    const char* name;
    std::function<void(DummyAnalyticSystem&)> act;
    Engine::LogLevel level;
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DummyCase; without it a failing case would be printed as raw bytes.
void PrintTo(const DummyCase& test, std::ostream* out) {
    *out << test.name;
}

class DummyAnalyticSystemTest : public SystemsFixture, public ::testing::WithParamInterface<DummyCase> {};

TEST_P(DummyAnalyticSystemTest, WritesOneLineAtItsLevel) {
    DummyAnalyticSystem dummy;
    GetParam().act(dummy);
    // Comparing the whole list makes a repeated or extra line at this level fail too.
    EXPECT_EQ(Lines(GetParam().level), (std::vector<std::string>{GetParam().line}));
    // Info is checked against Error, and any other level against Info, which catches a line
    // written at both.
    const auto other =
        GetParam().level == Engine::LogLevel::Info ? Engine::LogLevel::Error : Engine::LogLevel::Info;
    EXPECT_TRUE(Lines(other).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DummyAnalyticSystemTest,
    ::testing::Values(
        DummyCase{"Screen", [](DummyAnalyticSystem& d) { d.LogScreen("Menu"); }, Engine::LogLevel::Info,
                  "<color=green>[Analytic] - Log Screen - Menu</color>"},
        DummyCase{
            "EventWithParameters",
            [](DummyAnalyticSystem& d) {
                // Text, a double and an int together show that names are quoted in the output
                // while values are not, as in ("item" : gem).
                const std::vector<AnalyticParameter> list{{"item", "gem"}, {"price", 2.5}, {"count", 3}};
                d.LogEvent("shop", list);
            },
            Engine::LogLevel::Info,
            "\"<color=green>[Analytic] - Log Event - shop - ((\"item\" : gem) (\"price\" : 2.5) (\"count\" : "
            "3) "
            ")</color>"},
        DummyCase{"EventWithoutParameters", [](DummyAnalyticSystem& d) { d.LogEvent("launch", {}); },
                  Engine::LogLevel::Info, "\"<color=green>[Analytic] - Log Event - launch - ()</color>"},
        DummyCase{"FatalException", [](DummyAnalyticSystem& d) { d.LogException("boom::here", true); },
                  Engine::LogLevel::Error, "[Analytic] - Log Exception - boom::here"},
        DummyCase{"NonFatalException", [](DummyAnalyticSystem& d) { d.LogException("boom::here", false); },
                  Engine::LogLevel::Error, "[Analytic] - Log Exception - boom::here"}),
    [](const ::testing::TestParamInfo<DummyCase>& test) { return std::string(test.param.name); });

class AnalyticSystemTest : public SystemsFixture {};

TEST_F(AnalyticSystemTest, EveryRecordReachesEveryBackEndInOrder) {
    RecordingAnalytics::journal.clear();
    AnalyticSystem system;
    system.Add<AnalyticsA>().Add<AnalyticsB>();
    // Choosing B as active must not narrow delivery: the expected journal still has A before B,
    // the order of the Add calls, for all three records.
    system.Active<AnalyticsB>();
    const std::vector<AnalyticParameter> list{{"level", 4}};
    system.LogScreen("Menu");
    system.LogEvent("won", list);
    system.LogException("lost::there", false);
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(RecordingAnalytics::journal,
              (std::vector<AnalyticRecord>{{'A', "screen", "Menu", {}, false, {}},
                                           {'B', "screen", "Menu", {}, false, {}},
                                           {'A', "event", "won", P{{"level", "4"}}, false, {}},
                                           {'B', "event", "won", P{{"level", "4"}}, false, {}},
                                           {'A', "exception", "lost::there", {}, false, {}},
                                           {'B', "exception", "lost::there", {}, false, {}}}));
}

TEST_F(AnalyticSystemTest, WithEveryBackEndRemovedNothingIsRecorded) {
    RecordingAnalytics::journal.clear();
    AnalyticSystem system;
    system.Add<AnalyticsA>().Add<AnalyticsB>();
    // With both back ends gone the three log calls must still be harmless, and no active system
    // may be left over.
    system.Remove<AnalyticsA>();
    system.Remove<AnalyticsB>();
    system.LogScreen("Menu");
    system.LogEvent("won");
    system.LogException("lost", true);
    EXPECT_TRUE(RecordingAnalytics::journal.empty());
    EXPECT_FALSE(system.IsCurrentActiveSystemAvailable());
}

}  // namespace FrameworkSystemsTest
