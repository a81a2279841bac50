/*
 * Tests the in-memory cache, the local-time second count, the type switch and the camel-case
 * helper, mostly with tables of cases. Time never comes from the real clock where it matters: a
 * ScopedClock is set first, entries are stored, and the clock is then advanced by hand before the
 * next look. Zones are replaced in the same scoped way, so the expected seconds do not depend on
 * the machine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/data/profile/DateTimeUtil.h"
#include "framework/data/profile/MemoryCached.h"
#include "framework/data/profile/StringExtension.h"
#include "framework/data/profile/TypeSwitch.h"
#include "tests/engine_storage/TestSupport.h"
#include "tests/framework_data/ProfileFixture.h"

using namespace DataTests;
using namespace Zelvane::App::Core::Data;
using namespace std::chrono;

namespace {

const sys_seconds _NOON = sys_days(year(2025) / 6 / 1) + hours(12);

}  // namespace

// The end is inclusive: with a lifespan of 5 an entry is still there after five seconds and gone
// after six.
TEST(MemoryCached, KeepsAnEntryThroughItsLastSecond) {
    struct Case {
        const char* name;
        std::int64_t lifespan;
        seconds later;
        bool kept;
    };
    const Case cases[] = {
        {"lifespan 0, same second", 0, seconds(0), true},
        {"lifespan 0, a second later", 0, seconds(1), false},
        {"lifespan 5, five seconds later", 5, seconds(5), true},
        {"lifespan 5, six seconds later", 5, seconds(6), false},
        {"no lifespan, 68 years later", MemoryCached::INFINITY_SECONDS, seconds(2147483647), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedClock clock(_NOON);
        MemoryCached cache;
        cache.Set("k", std::make_shared<int>(7), c.lifespan);
        clock.Advance(c.later);
        const auto got = cache.Get<int>("k");
        EXPECT_EQ(got != nullptr, c.kept);
        if (got) {
            EXPECT_EQ(*got, 7);
        }
    }
}

TEST(MemoryCached, DropsExpiredEntriesOnlyAtAGet) {
    ScopedClock clock(_NOON);
    MemoryCached cache;
    cache.Set("short", std::make_shared<int>(1), 0);
    cache.Set("long", std::make_shared<int>(2), 100);
    clock.Advance(seconds(10));
    cache.Set("new", std::make_shared<int>(3), 0);
    EXPECT_EQ(cache.Size(), 3u) << "a set drops nothing";
    // This get also sweeps out "short", ten seconds old with a lifespan of 0. "new" has the same
    // lifespan but was stored in the current second, so three entries become two.
    EXPECT_EQ(cache.Get<int>("long").operator*(), 2);
    EXPECT_EQ(cache.Size(), 2u);
    // Replacing an entry gives it a new end.
    cache.Set("long", std::make_shared<int>(4), 0);
    // The old lifespan of 100 would have kept "long". With the new one of 0 it expires together
    // with "new", and a single get removes both.
    clock.Advance(seconds(1));
    EXPECT_EQ(cache.Get<int>("long"), nullptr);
    EXPECT_EQ(cache.Size(), 0u);
}

TEST(MemoryCached, ClearsByCategoryAndRemovesOnAsk) {
    ScopedClock clock(_NOON);
    MemoryCached cache;
    cache.Set("a", std::make_shared<int>(1), std::string_view("ads"));
    cache.Set("b", std::make_shared<int>(2), std::string_view("ads"));
    cache.Set("c", std::make_shared<int>(3), std::string_view("shop"));
    cache.Set("d", std::make_shared<int>(4), 60);
    cache.Set("", std::make_shared<int>(5), 60);
    cache.Set<int>("e", nullptr, 60);
    // Six sets were made, but the one with an empty key and the one with null data store nothing.
    EXPECT_EQ(cache.Size(), 4u) << "no key or no data: ignored";
    cache.Clear("ads");
    EXPECT_EQ(cache.Get<int>("a"), nullptr);
    EXPECT_EQ(*cache.Get<int>("c"), 3);
    cache.Clear(std::nullopt);
    EXPECT_EQ(cache.Get<int>("d"), nullptr) << "none clears the entries without a category";
    // The second argument removes the entry as it is handed out, so the next get finds nothing.
    EXPECT_EQ(*cache.Get<int>("c", true), 3);
    EXPECT_EQ(cache.Get<int>("c"), nullptr);
    clock.Advance(seconds(2147483647));
    cache.Set("z", std::make_shared<int>(6), std::string_view("x"));
    EXPECT_NE(cache.Get<int>("z"), nullptr);
}

TEST(MemoryCached, DataOfAnotherClassIsNotHandedOut) {
    MemoryCached cache;
    cache.Set("k", std::make_shared<std::string>("text"), 60);
    // Starts after the set, so the captured lines come from the failing get.
    TestSupport::LogCapture log;
    EXPECT_EQ(cache.Get<int>("k"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "\"k\""));
    // The refused request leaves the entry in place for a caller that asks for the right type.
    EXPECT_EQ(*cache.Get<std::string>("k"), "text");
}

TEST(DateTimeUtil, CountsSecondsOfTheLocalClock) {
    ScopedClock clock(sys_days(year(1970) / 1 / 1) + seconds(10));
    struct Case {
        const char* zone;
        std::int64_t seconds;
    };
    // The sign in these zone strings is the hours to add to local time to reach UTC, so XXX-2 is
    // two hours ahead (7210) and YYY5 is five behind. The latter gives -17990, a negative count.
    const Case cases[] = {{"UTC0", 10}, {"XXX-2", 10 + 7200}, {"YYY5", 10 - 5 * 3600}};
    for (const auto& c : cases) {
        ScopedZone zone(c.zone);
        EXPECT_EQ(DateTimeUtil::TimeSinceEpoch(), c.seconds) << c.zone;
    }
    // Summer time moves the local count by an hour.
    ScopedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // On 1 July this zone is on summer time, two hours ahead of UTC, hence 7200 and not the 3600
    // of winter.
    clock.Set(sys_days(year(2025) / 7 / 1));
    EXPECT_EQ(DateTimeUtil::TimeSinceEpoch(),
              duration_cast<seconds>(sys_days(year(2025) / 7 / 1).time_since_epoch()).count() + 7200);
}

TEST(TypeSwitch, RunsOnlyTheMatchingCaseOrADefault) {
    struct Case {
        const char* name;
        const std::type_info& type;
        bool defaultFirst;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {"the matching case alone", typeid(double), false, {"double"}},
        {"nothing matches, the default", typeid(char), false, {"default"}},
        {"a default first runs first", typeid(double), true, {"default"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ran;
        // The returned action writes to the list by reference, so the list must outlive the switch
        // call.
        const auto note = [&](const char* what) { return [&ran, what] { ran.push_back(what); }; };
        if (c.defaultFirst) {
            TypeSwitch::Do(c.type,
                           {TypeSwitch::Default(note("default")), TypeSwitch::Case<double>(note("double"))});
        } else {
            TypeSwitch::Do(c.type,
                           {TypeSwitch::Case<int>(note("int")), TypeSwitch::Case<double>(note("double")),
                            TypeSwitch::Default(note("default"))});
        }
        // Comparing the whole list also proves that a single action ran: a default placed first
        // ends the switch even though a matching case follows.
        EXPECT_EQ(ran, c.ran);
    }
    std::vector<std::string> ran;
    TypeSwitch::Do(typeid(char), {TypeSwitch::Case<int>([&] { ran.push_back("int"); })});
    EXPECT_TRUE(ran.empty()) << "no match and no default runs nothing";
}

TEST(StringExtension, CamelCaseLowersTheFirstLetter) {
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"PlayerData", "playerData"},       {"playerData", "playerData"}, {"X", "x"}, {"1Up", "1Up"},
        {"\u00c9t\u00e9", "\u00e9t\u00e9"}, {"", std::nullopt},
    };
    // A leading digit stays as it is, the two-byte capital É is lowered as one letter, and an
    // empty text gives no value instead of an empty string.
    for (const auto& c : cases) EXPECT_EQ(Editor::StringExtension::CamelCase(c.text), c.expected) << c.text;
}
