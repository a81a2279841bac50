/*
 * Runs the same three tests on the director's sound, log and analytic systems, each reached
 * through a Slot type that carries its accessor and setter as template arguments. Between them the
 * tests cover a slot's life: the first read creates a system, the setter swaps in another or
 * clears it, and a registry reset drops whatever is there. The slots are static state, so a system
 * written through one call is what later reads return until it is replaced or reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "SystemsFixture.h"
#include "framework/systems/GameDirector.h"
#include "framework/systems/SimpleSoundSystem.h"
#include "framework/systems/analytics/DummyAnalyticSystem.h"
#include "framework/systems/log/SimpleLogSystem.h"
#include "services/SingletonRegistry.h"

namespace FrameworkSystemsTest {
namespace {

using TarnFramework::Gameplay::GameDirector;

// One of the director's lazily made systems: its accessor, its setter, and the implementation
// it is made with.
template <class System, class Default, std::shared_ptr<System> (*Read)(),
          void (*Write)(std::shared_ptr<System>)>
struct Slot {
    using SystemType = System;
    using DefaultType = Default;
    static std::shared_ptr<System> Get() { return Read(); }
    static void Set(std::shared_ptr<System> system) { Write(std::move(system)); }
};

using SoundSlot =
    Slot<GameDirector::SoundSystem, TarnFramework::Gameplay::GameSystem::Sound::SimpleSoundSystem,
         &GameDirector::Sound, &GameDirector::SetSoundSystem>;
using LogSlot = Slot<GameDirector::LogSystem, TarnFramework::Gameplay::GameSystem::Log::SimpleLogSystem,
                     &GameDirector::Logger, &GameDirector::SetLogSystem>;
using AnalyticSlot = Slot<GameDirector::AnalyticSystem,
                          TarnFramework::Gameplay::GameSystem::Analytics::Implemetation::DummyAnalyticSystem,
                          &GameDirector::Analytic, &GameDirector::SetAnalyticSystem>;

template <class S>
class GameDirectorSlotTest : public SystemsFixture {};

using Slots = ::testing::Types<SoundSlot, LogSlot, AnalyticSlot>;

struct SlotNames {
    template <class S>
    static std::string GetName(int) {
        // A slot type without a branch of its own ends up as "Analytic", so a fourth entry in
        // Slots needs a branch here to get a distinct name.
        if constexpr (std::is_same_v<S, SoundSlot>)
            return "Sound";
        else if constexpr (std::is_same_v<S, LogSlot>)
            return "Logger";
        else
            return "Analytic";
    }
};
TYPED_TEST_SUITE(GameDirectorSlotTest, Slots, SlotNames);

TYPED_TEST(GameDirectorSlotTest, FirstReadMakesTheSystemWithItsDefaultActiveAndLaterReadsKeepIt) {
    auto first = TypeParam::Get();
    ASSERT_NE(first, nullptr);
    // The template keyword is required because the type of first depends on TypeParam; without it
    // the < would parse as less-than.
    auto made = first->template Get<typename TypeParam::DefaultType>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(first->Active(), made);
    EXPECT_EQ(TypeParam::Get(), first);
    // The generated test class has a dependent base, so the fixture's Lines is found only through
    // this->.
    EXPECT_TRUE(this->Lines(Engine::LogLevel::Error).empty());
}

TYPED_TEST(GameDirectorSlotTest, SetterReplacesTheSystemAsItIs) {
    auto before = TypeParam::Get();
    auto own = std::make_shared<typename TypeParam::SystemType>();
    TypeParam::Set(own);
    EXPECT_EQ(TypeParam::Get(), own);
    EXPECT_FALSE(own->IsCurrentActiveSystemAvailable()) << "a setter registers no default";
    EXPECT_TRUE(before->IsCurrentActiveSystemAvailable()) << "the one handed out before stays valid";

    // A null system empties the slot, and the next read builds a new one with its default, as a
    // first read does.
    TypeParam::Set(nullptr);
    auto fresh = TypeParam::Get();
    ASSERT_NE(fresh, nullptr);
    // The local own still holds its object, so the new system cannot have been given the same
    // address and the comparison is reliable.
    EXPECT_NE(fresh, own);
    EXPECT_NE(fresh->template Get<typename TypeParam::DefaultType>(), nullptr);
}

TYPED_TEST(GameDirectorSlotTest, AResetBetweenTestsForgetsTheSystem) {
    auto first = TypeParam::Get();
    TypeParam::Set(std::make_shared<typename TypeParam::SystemType>());
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    auto after = TypeParam::Get();
    EXPECT_NE(after, first);
    // The system set above has nothing registered, so an available active one shows that this is a
    // newly made system and not that one.
    EXPECT_TRUE(after->IsCurrentActiveSystemAvailable());
}

}  // namespace
}  // namespace FrameworkSystemsTest
