/*
 * Drives the type-keyed registry with small numbered fakes and checks which object is active and
 * what errors were logged. Each row of the table holds an action on a fresh registry, the expected
 * name of the active object and the expected error lines; one parameterised test runs them all.
 * Names such as "B#2" join the type's letter to a creation number, which tells a kept object from
 * a recreated one. A separate test covers ownership after removal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SystemsFixture.h"
#include "framework/systems/IBaseGameSystem.h"

// Named (not anonymous) so that the registry's keys read plainly.
namespace FrameworkSystemsTest {

// Each instance numbered, so that a case can tell which object of a type is active.
class IFake {
public:
    virtual ~IFake() = default;
    virtual std::string Name() const = 0;
    // One counter serves all the fake types, so numbers follow creation order across them: adding
    // FakeA and then FakeB gives A#1 and B#2, not B#1.
    static inline int made = 0;
};

template <char Letter>
class Fake : public IFake {
public:
    std::string Name() const override { return std::string(1, Letter) + "#" + std::to_string(_serial); }

private:
    // Taken once at construction, so an object keeps its number however often it is looked up or
    // made active.
    int _serial = ++made;
};

// Separate types are needed because the registry tells its entries apart by type.
class FakeA : public Fake<'A'> {};
class FakeB : public Fake<'B'> {};
class FakeC : public Fake<'C'> {};

using Registry = TarnFramework::Gameplay::GameSystem::IBaseGameSystem<IFake>;

struct RegistryCase {
    const char* name;
    std::function<void(Registry&)> act;
    std::string active;  // empty: none
    std::vector<std::string> errors;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RegistryCase; failures then show the case name instead of raw bytes.
void PrintTo(const RegistryCase& test, std::ostream* out) {
    *out << test.name;
}

class IBaseGameSystemTest : public SystemsFixture, public ::testing::WithParamInterface<RegistryCase> {};

TEST_P(IBaseGameSystemTest, LeavesTheExpectedActiveImplementation) {
    // The counter outlives each test, so without this reset the expected numbers would depend on
    // which cases ran earlier.
    IFake::made = 0;
    Registry registry;
    GetParam().act(registry);
    auto active = registry.Active();
    // A null active object is mapped to "", the same value the table uses for none.
    EXPECT_EQ(active ? active->Name() : "", GetParam().active);
    EXPECT_EQ(registry.IsCurrentActiveSystemAvailable(), !GetParam().active.empty());
    EXPECT_EQ(Lines(Engine::LogLevel::Error), GetParam().errors);
}

// Compared as a whole line with what the registry logs, so it must match the message letter for
// letter.
const std::string missingC = "System FrameworkSystemsTest.FakeC did not exits";

INSTANTIATE_TEST_SUITE_P(
    Cases, IBaseGameSystemTest,
    ::testing::Values(
        RegistryCase{"Empty", [](Registry&) {}, "", {}},
        RegistryCase{"FirstAddedIsActive", [](Registry& r) { r.Add<FakeA>().Add<FakeB>(); }, "A#1", {}},
        RegistryCase{"DuplicateKeepsTheFirst",
                     [](Registry& r) {
                         // The second Add is refused with an error but still returns the registry;
                         // the first object remains both registered and active.
                         r.Add<FakeA>().Add<FakeA>();
                         EXPECT_EQ(r.Get<FakeA>()->Name(), "A#1");
                     },
                     "A#1",
                     {"System FrameworkSystemsTest.FakeA already exist"}},
        RegistryCase{"ActiveSwitches",
                     [](Registry& r) {
                         r.Add<FakeA>().Add<FakeB>();
                         EXPECT_EQ(r.Active<FakeB>()->Name(), "B#2");
                     },
                     "B#2",
                     {}},
        RegistryCase{"ActiveOfUnregisteredChangesNothing",
                     [](Registry& r) {
                         // Asking for an unregistered type returns null and logs one error, while
                         // A#1 stays active.
                         r.Add<FakeA>().Add<FakeB>();
                         EXPECT_EQ(r.Active<FakeC>(), nullptr);
                     },
                     "A#1",
                     {missingC}},
        RegistryCase{"GetOfUnregistered",
                     [](Registry& r) {
                         r.Add<FakeA>();
                         EXPECT_EQ(r.Get<FakeC>(), nullptr);
                         EXPECT_EQ(r.Get<FakeA>()->Name(), "A#1");
                     },
                     "A#1",
                     {missingC}},
        RegistryCase{"RemovingTheOnlyOne", [](Registry& r) { r.Add<FakeA>().Remove<FakeA>(); }, "", {}},
        RegistryCase{
            "RemovingAnUnregisteredOne", [](Registry& r) { r.Add<FakeA>().Remove<FakeC>(); }, "A#1", {}},
        RegistryCase{"RemovingTheActiveWhileOthersRemainKeepsIt",
                     [](Registry& r) {
                         // FakeA was added first and is active. With FakeB still registered,
                         // removal takes FakeA out of lookup but leaves it active, so Get returns
                         // null and logs the error while Active still gives A#1.
                         r.Add<FakeA>().Add<FakeB>().Remove<FakeA>();
                         EXPECT_EQ(r.Get<FakeA>(), nullptr);
                     },
                     "A#1",
                     {"System FrameworkSystemsTest.FakeA did not exits"}},
        RegistryCase{"ReAddedAfterRemovalIsANewObject",
                     [](Registry& r) {
                         // Removing the last entry clears the active one, so the next Add becomes
                         // active again. It is the second object made, hence A#2.
                         r.Add<FakeA>().Remove<FakeA>();
                         r.Add<FakeA>();
                     },
                     "A#2",
                     {}}),
    [](const auto& test) { return std::string(test.param.name); });

// The shared pointer obtained before the removal keeps the object alive after the registry has let
// go of it. The counter is not reset here, so only the letter of the name is checked, not the
// number.
TEST_F(SystemsFixture, AnActiveImplementationHandedOutOutlivesItsRemoval) {
    Registry registry;
    registry.Add<FakeA>();
    std::shared_ptr<FakeA> kept = registry.Get<FakeA>();
    registry.Remove<FakeA>();
    EXPECT_FALSE(registry.IsCurrentActiveSystemAvailable());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Name().front(), 'A');
}

}  // namespace FrameworkSystemsTest
