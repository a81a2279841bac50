/*
 * Checks that the messenger delivers a broadcast to an added listener, stops after its removal and
 * warns when nobody listens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SystemsFixture.h"
#include "framework/systems/SimpleMessenger.h"

namespace FrameworkSystemsTest {

using TarnFramework::Gameplay::GameSystem::Messenger::SimpleMessenger;

struct Listener {
    std::vector<std::string> heard;
    void Hear(std::int64_t coin, std::string from) { heard.push_back(from + ":" + std::to_string(coin)); }
};

TEST_F(SystemsFixture, MessengerForwardsToTheBus) {
    SimpleMessenger messenger;
    Listener listener;
    messenger.AddEvent("Coin", &listener, &Listener::Hear);
    // The arguments are spelled out in the very types Hear takes; the result is heard as
    // "shop:1500".
    messenger.BroadCast("Coin", std::int64_t{1500}, std::string("shop"));
    messenger.RemoveEvent("Coin", &listener, &Listener::Hear);
    messenger.BroadCast("Coin", std::int64_t{7}, std::string("late"));
    messenger.BroadCast("Nobody");
    EXPECT_EQ(listener.heard, std::vector<std::string>{"shop:1500"});
    // Contains allows for further warnings, as the "Coin" broadcast after the removal has no
    // listener either.
    EXPECT_THAT(Lines(Engine::LogLevel::Warning),
                ::testing::Contains("Broadcasting message \"Nobody\" but no listener found."));
}

}  // namespace FrameworkSystemsTest
