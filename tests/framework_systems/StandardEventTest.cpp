/*
 * Checks the name and parameters that each standard event sends to the analytics system. Every
 * table row calls one static event method; that call goes through the director to whichever
 * analytic system is installed there. The parameterised test installs a system with a single
 * recording fake and compares its journal. The last test installs nothing and checks the text the
 * default back end logs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RecordingAnalytics.h"
#include "SystemsFixture.h"
#include "framework/systems/GameDirector.h"
#include "framework/systems/analytics/StandardEvent.h"

namespace FrameworkSystemsTest {

using TarnFramework::Gameplay::GameDirector;
using TarnFramework::Gameplay::GameSystem::Analytics::StandardEvent;
using Parameters = std::vector<std::pair<std::string, std::string>>;

struct EventCase {
    const char* name;
    // Takes no arguments because the event methods are static and find their system through the
    // director, not through a parameter.
    std::function<void()> send;
    const char* event;
    // Kept as ordered name and value pairs, not as a map, because the order in which parameters
    // are sent is part of the check.
    Parameters parameters;
};

void PrintTo(const EventCase& test, std::ostream* out) {
    *out << test.name;
}

class StandardEventTest : public SystemsFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(StandardEventTest, SendsItsNameAndParametersInOrder) {
    // The journal is static and may still hold records from an earlier test, which would break the
    // comparison with a single record.
    RecordingAnalytics::journal.clear();
    auto system = std::make_shared<GameDirector::AnalyticSystem>();
    system->Add<AnalyticsA>();
    // Must come before send, which would otherwise reach the director's current system and leave
    // the journal empty.
    GameDirector::SetAnalyticSystem(system);
    GetParam().send();
    // Exactly one record is expected, so an event sent twice fails too. The empty thread id does
    // not matter, since record equality ignores the thread.
    EXPECT_EQ(
        RecordingAnalytics::journal,
        (std::vector<AnalyticRecord>{{'A', "event", GetParam().event, GetParam().parameters, false, {}}}));
}

using App = StandardEvent::App;
using FirstTimeUser = StandardEvent::FirstTimeUser;
using GameProgress = StandardEvent::GameProgress;
using Monetization = StandardEvent::Monetization;

// Values arrive as text. A parameter that only marks what happened, such as view_enter or skip,
// carries "0", and real data follows it. The score 5000000000 does not fit in 32 bits, so that row
// fails if the value is narrowed on the way. The rows with -3 and -1 show that negative numbers
// pass through without being clamped or rejected.
INSTANTIATE_TEST_SUITE_P(
    Operations, StandardEventTest,
    ::testing::Values(
        EventCase{"AppLaunch", [] { App::AppLaunch(); }, "app_launch", {}},
        EventCase{"ViewEnter",
                  [] { App::ViewEnter("Menu"); },
                  "view_data",
                  {{"view_enter", "0"}, {"view_name", "Menu"}}},
        EventCase{"ViewExit",
                  [] { App::ViewExit("Shop"); },
                  "view_data",
                  {{"view_exit", "0"}, {"view_name", "Shop"}}},
        EventCase{"Tutorial_Start", [] { FirstTimeUser::Tutorial_Start(); }, "tutorial", {{"start", "0"}}},
        EventCase{"Tutorial_Step", [] { FirstTimeUser::Tutorial_Step(-3); }, "tutorial", {{"step", "-3"}}},
        EventCase{"Tutorial_End", [] { FirstTimeUser::Tutorial_End(); }, "tutorial", {{"end", "0"}}},
        EventCase{"Tutorial_Skip", [] { FirstTimeUser::Tutorial_Skip(); }, "tutorial", {{"skip", "0"}}},
        EventCase{
            "Tutorial_Complete", [] { FirstTimeUser::Tutorial_Complete(); }, "tutorial", {{"complete", "0"}}},
        EventCase{"Game_Start", [] { GameProgress::Game_Start(); }, "game_play", {{"start", "0"}}},
        EventCase{"Game_Over", [] { GameProgress::Game_Over(); }, "game_play", {{"game_over", "0"}}},
        EventCase{"Game_Over_Score",
                  [] { GameProgress::Game_Over_Score(5000000000); },
                  "game_play",
                  {{"game_over", "0"}, {"score", "5000000000"}}},
        EventCase{"Item_Acquired",
                  [] { Monetization::Item_Acquired("chips", 250); },
                  "monetization",
                  {{"item_acquired", "0"}, {"item_id", "chips"}, {"amount", "250"}}},
        EventCase{"Item_Spent",
                  [] { Monetization::Item_Spent("chips", -1); },
                  "monetization",
                  {{"item_spent", "0"}, {"item_id", "chips"}, {"amount", "-1"}}},
        EventCase{"Ad_Offer",
                  [] { Monetization::Ad_Offer("table_end"); },
                  "monetization",
                  {{"ad_offer", "0"}, {"placement", "table_end"}}},
        EventCase{"Ad_Start",
                  [] { Monetization::Ad_Start("table_end"); },
                  "monetization",
                  {{"ad_start", "0"}, {"placement", "table_end"}}},
        EventCase{"Ad_Skip", [] { Monetization::Ad_Skip(); }, "monetization", {{"ad_skip", "0"}}},
        EventCase{"Ad_Complete", [] { Monetization::Ad_Complete(); }, "monetization", {{"ad_complete", "0"}}},
        EventCase{"Ad_Failed", [] { Monetization::Ad_Failed(); }, "monetization", {{"ad_failed", "0"}}},
        EventCase{"Ad_Post_Action",
                  [] { Monetization::Ad_Post_Action("reward", "claim"); },
                  "monetization",
                  {{"ad_post_action", "0"}, {"placement", "reward"}, {"action", "claim"}}}),
    [](const ::testing::TestParamInfo<EventCase>& test) { return std::string(test.param.name); });

class StandardEventLineTest : public SystemsFixture {};

// Through the director's default set-up, the console back end.
TEST_F(StandardEventLineTest, TheConsoleLinesOfAViewAndOfTheLaunch) {
    // No system is set here, so the first event makes the director create its default one.
    StandardEvent::App::ViewEnter("Menu");
    StandardEvent::App::AppLaunch();
    // The whole list of info lines is compared, so any extra line at that level fails the test.
    // Each parameter is printed in its own brackets with a space after it, which explains the
    // space before the last closing bracket; an event without parameters ends in a bare "()".
    EXPECT_EQ(Lines(Engine::LogLevel::Info),
              (std::vector<std::string>{"\"<color=green>[Analytic] - Log Event - view_data - "
                                        "((\"view_enter\" : 0) (\"view_name\" : Menu) )</color>",
                                        "\"<color=green>[Analytic] - Log Event - app_launch - ()</color>"}));
}

}  // namespace FrameworkSystemsTest
