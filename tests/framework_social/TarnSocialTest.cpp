/*
 * Checks the registry of social connectors: creating, looking up, removing and choosing the active
 * one. The first connector created becomes active, and creating another doesn't change that; a
 * switch has to be asked for. The registry's state is shared by the whole process, so these tests
 * depend on the fixture resetting the singletons around each one. Misuse is reported in the log,
 * and the tests compare the exact error lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "framework/data/social/SocialGamecenter.h"
#include "framework/data/social/TarnSocial.h"

namespace FrameworkSocialTest {

// A second connector class, so that the registry has something to switch to.
class OtherSocial final : public TarnFramework::Social::ISocial {
public:
    void Initialize(
        TarnFramework::Social::SocialDelegate<TarnFramework::Social::Callbacks::ISocialResult>) override {}
    void Authentication(
        TarnFramework::Social::SocialDelegate<TarnFramework::Social::Callbacks::ISocialResult>) override {}
    void GetUserInfo(
        TarnFramework::Social::SocialDelegate<TarnFramework::Social::Callbacks::SocialGetUserInfoResult>)
        override {}
    void Logout() override {}
    bool IsLoggedIn() const override { return false; }
    bool IsInitialize() const override { return false; }
    const TarnFramework::Social::Model::SocialUserProfile* LocalUser() const override { return nullptr; }
};

namespace {

using TarnFramework::Social::SocialGamecenter;
using TarnFramework::Social::TarnSocial;
using testing::ElementsAre;

// The registry names a connector by its full class name with dots. The expected log lines are put
// together from these two, so they change when a class is renamed or moved.
constexpr const char* _GAMECENTER = "TarnFramework.Social.SocialGamecenter";
constexpr const char* _OTHER = "FrameworkSocialTest.OtherSocial";

using TarnSocialTest = SocialFixture;

TEST_F(TarnSocialTest, TheFirstCreatedIsActiveAndADuplicateGivesItBack) {
    auto first = TarnSocial::CreateSocial<SocialGamecenter>();
    auto other = TarnSocial::CreateSocial<OtherSocial>();
    auto again = TarnSocial::CreateSocial<SocialGamecenter>();
    // The second request for the same class logs the error but still hands back the existing
    // connector, so the caller has something to use.
    EXPECT_EQ(again, first);
    EXPECT_EQ(TarnSocial::Actives(), first);
    EXPECT_EQ(TarnSocial::GetSocial<OtherSocial>(), other);
    EXPECT_THAT(Lines(Engine::LogLevel::Error), ElementsAre("Social with id \"" + std::string(_GAMECENTER) +
                                                            "\" already exits in our social system"));
}

TEST_F(TarnSocialTest, SetSocialActiveSwitchesOrLogsBothErrorsAndKeepsTheActive) {
    auto first = TarnSocial::CreateSocial<SocialGamecenter>();
    TarnSocial::SetSocialActive<OtherSocial>();
    // A failed switch leaves the active connector as it was and logs two lines, the failed lookup
    // and then the failed switch.
    EXPECT_EQ(TarnSocial::Actives(), first);
    EXPECT_THAT(
        Lines(Engine::LogLevel::Error),
        ElementsAre("Social with id \"" + std::string(_OTHER) + "\" doesnt exits in our social system",
                    "Failed to active social with id \"" + std::string(_OTHER) + "\""));
    auto other = TarnSocial::CreateSocial<OtherSocial>();
    // Creating the connector wasn't enough: the first one stays active until this call.
    TarnSocial::SetSocialActive<OtherSocial>();
    EXPECT_EQ(TarnSocial::Actives(), other);
}

TEST_F(TarnSocialTest, RemovingTheActiveConnectorLeavesItActive) {
    auto first = TarnSocial::CreateSocial<SocialGamecenter>();
    TarnSocial::RemoveSocial<SocialGamecenter>();
    // Removal takes the connector out of the lookup but not out of the active place.
    EXPECT_EQ(TarnSocial::Actives(), first);
    EXPECT_EQ(TarnSocial::GetSocial<SocialGamecenter>(), nullptr);
    auto second = TarnSocial::CreateSocial<SocialGamecenter>();
    EXPECT_NE(second, first) << "created anew, without the error";
    // The active place is still taken by the removed connector, so the new one doesn't become
    // active on creation.
    EXPECT_EQ(TarnSocial::Actives(), first);
    EXPECT_THAT(Lines(Engine::LogLevel::Error), ElementsAre("Social with id \"" + std::string(_GAMECENTER) +
                                                            "\" doesnt exits in our social system"));
}

}  // namespace
}  // namespace FrameworkSocialTest
