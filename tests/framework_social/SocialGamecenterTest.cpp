/*
 * Checks the Gamecenter connector against the offline games service: where it can be initialised,
 * how it signs in, what profile it gives and how it reports scores and achievements. The platform
 * override decides whether Initialize succeeds, and the service has to be initialised and active
 * for a sign-in to succeed. Answers to sign-in come in a later frame, so the tests call Frames
 * before they look at what a callback heard, while Initialize and GetUserInfo answer within the
 * call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "engine/core/RunningPlatform.h"
#include "framework/data/social/SocialGamecenter.h"
#include "platform/games/OfflineGamesService.h"

namespace FrameworkSocialTest {
namespace {

using Engine::PlatformKind;
using Platform::Games::OfflineGamesService;
using TarnFramework::Social::SocialGamecenter;
using TarnFramework::Social::Callbacks::ISocialResult;
using TarnFramework::Social::Callbacks::SocialGetUserInfoResult;
using testing::ElementsAre;

// What a callback heard.
struct Heard {
    bool success;
    std::string message;
    // Memberwise equality lets ElementsAre compare a whole answer, success and message together.
    bool operator==(const Heard&) const = default;
};

class SocialGamecenterTest : public SocialFixture {
protected:
    // A callback that notes what it hears in `into`.
    static auto Note(std::vector<Heard>& into) {
        // The list is captured by reference, so it has to outlive an answer that is still to come
        // in a later frame.
        return [&into](const ISocialResult& result) {
            into.push_back({result.IsSuccess(), result.Message()});
        };
    }
    // The games service as the platform has it running: initialised and the active service.
    static void StartService() {
        OfflineGamesService::Current().Initialize({});
        OfflineGamesService::Current().Activate();
    }
    // On the iPhone, initialised and signed in.
    void SignIn(SocialGamecenter& gamecenter) {
        // The override comes before Initialize, which fails on other platforms and would leave the
        // connector refusing the sign-in.
        Engine::RunningPlatform::Override(PlatformKind::IPhone);
        StartService();
        gamecenter.Initialize({});
        gamecenter.Authentication({});
        // The sign-in is answered in this frame; without it the caller would get a connector that
        // isn't logged in yet.
        Frames();
    }
};

TEST_F(SocialGamecenterTest, InitializeSucceedsOnTheIPhoneOnly) {
    const struct {
        PlatformKind platform;
        Heard heard;
    } cases[] = {
        {PlatformKind::Desktop, {false, "Init failed!!! Gamecenter doesnt support current platform!!!"}},
        {PlatformKind::Android, {false, "Init failed!!! Gamecenter doesnt support current platform!!!"}},
        {PlatformKind::IPhone, {true, "Init successful"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::RunningPlatform::KindName(c.platform));
        Engine::RunningPlatform::Override(c.platform);
        // A new connector for each case, so that IsInitialize can't be left over from the case
        // before.
        SocialGamecenter gamecenter;
        std::vector<Heard> heard;
        gamecenter.Initialize(Note(heard));
        // No frame has run since the call, so this also holds Initialize to answering at once, and
        // exactly once.
        EXPECT_THAT(heard, ElementsAre(c.heard));
        EXPECT_EQ(gamecenter.IsInitialize(), c.heard.success);
    }
}

TEST_F(SocialGamecenterTest, OnTheDesktopSignInAndProfileOnlyAskForInitialize) {
    // The service is running here, so the missing sign-in below comes from the connector holding
    // back and not from a service that couldn't answer.
    StartService();
    SocialGamecenter gamecenter;
    gamecenter.Initialize({});
    int called = 0;
    gamecenter.Authentication([&](const ISocialResult&) { ++called; });
    gamecenter.GetUserInfo([&](const SocialGetUserInfoResult&) { ++called; });
    // One frame more than a sign-in needs, so that a late callback would still be counted.
    Frames(2);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(OfflineGamesService::Current().IsAuthenticated()) << "the service was not asked";
    // One line for Authentication and one for GetUserInfo: the refused Initialize counts as no
    // Initialize, and the callbacks aren't called.
    EXPECT_THAT(Lines(Engine::LogLevel::Error),
                ElementsAre("You need call Initialize first!!!", "You need call Initialize first!!!"));
    EXPECT_EQ(gamecenter.LocalUser(), nullptr);
}

TEST_F(SocialGamecenterTest, OnTheIPhoneTheSignInAnswersInTheNextFrame) {
    const struct {
        const char* what;
        bool serviceRunning;
        Heard heard;
    } cases[] = {
        {"the service running", true, {true, "Login success"}},
        {"the service not started", false, {false, "Login failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the service started by the case before; otherwise the second case would find it
        // running and sign in.
        OfflineGamesService::SetCurrent(nullptr);
        Engine::RunningPlatform::Override(PlatformKind::IPhone);
        if (c.serviceRunning) StartService();
        SocialGamecenter gamecenter;
        gamecenter.Initialize({});
        std::vector<Heard> heard;
        gamecenter.Authentication(Note(heard));
        // Nothing may be heard before the frame runs, even when the service is running.
        EXPECT_TRUE(heard.empty());
        Frames();
        EXPECT_THAT(heard, ElementsAre(c.heard));
        EXPECT_EQ(gamecenter.IsLoggedIn(), c.heard.success);
    }
}

TEST_F(SocialGamecenterTest, TheProfileGivesTheUserNameAsFullNameOnceSignedIn) {
    Engine::RunningPlatform::Override(PlatformKind::IPhone);
    StartService();
    SocialGamecenter gamecenter;
    gamecenter.Initialize({});
    std::vector<Heard> heard;
    std::optional<SocialGetUserInfoResult> before;
    // Asked before the sign-in, the profile fails within the call itself: no frame runs before the
    // result is looked at.
    gamecenter.GetUserInfo([&](const SocialGetUserInfoResult& result) { before = result; });
    ASSERT_TRUE(before.has_value());
    EXPECT_FALSE(before->IsSuccess());
    EXPECT_EQ(before->Message(), "Get profile failed");
    EXPECT_EQ(gamecenter.LocalUser(), nullptr);

    gamecenter.Authentication({});
    Frames();
    // An empty callback ends the request early even when signed in, so LocalUser stays null until
    // a request with a callback succeeds.
    gamecenter.GetUserInfo({});
    EXPECT_EQ(gamecenter.LocalUser(), nullptr) << "without a callback nothing is read";
    std::optional<SocialGetUserInfoResult> after;
    gamecenter.GetUserInfo([&](const SocialGetUserInfoResult& result) { after = result; });
    ASSERT_TRUE(after.has_value());
    EXPECT_TRUE(after->IsSuccess());
    EXPECT_EQ(after->Message(), "Get profile success");
    EXPECT_EQ(after->Profile().FullName, OfflineGamesService::Current().LocalUserName());
    EXPECT_EQ(after->Profile().SocialUserId, OfflineGamesService::Current().LocalUserId());
    EXPECT_FALSE(after->Profile().FullName.empty());
    // The service's name goes into FullName, and UserName is left empty.
    EXPECT_TRUE(after->Profile().UserName.empty());
    ASSERT_NE(gamecenter.LocalUser(), nullptr);
    // The successful request also stores its profile, which LocalUser then hands out.
    EXPECT_EQ(*gamecenter.LocalUser(), after->Profile());
}

TEST_F(SocialGamecenterTest, ReportsAnswerWithTheirIdentifierAndAreKeptByTheService) {
    SocialGamecenter gamecenter;
    SignIn(gamecenter);
    std::vector<Heard> heard;
    // Four reports go out before a single frame. The list below expects their answers in the order
    // they were sent, with the two that have an empty identifier failing.
    gamecenter.ReportProgress(1500, "top_coin", Note(heard));
    gamecenter.ReportProgress(20, "", Note(heard));
    gamecenter.ReportAchievement("first_win", 50, Note(heard));
    gamecenter.ReportAchievement("", 50, Note(heard));
    Frames();
    EXPECT_THAT(heard, ElementsAre(Heard{true, "Report score to leaderboard \"top_coin\" successful"},
                                   Heard{false, "Report score to leaderboard \"\" failed"},
                                   Heard{true, "Report progress to achievement \"first_win\" successful"},
                                   Heard{false, "Report progress to achievement \"\" failed"}));
    OfflineGamesService& service = OfflineGamesService::Current();
    // Stops the test when the entry is missing, before the next line reads through the pointer.
    ASSERT_NE(service.Store().Find("top_coin"), nullptr);
    EXPECT_EQ(service.Store().Find("top_coin")->best, 1500);
    ASSERT_NE(service.AchievementProgress().Find("first_win"), nullptr);
    EXPECT_EQ(service.AchievementProgress().Find("first_win")->progress, 50);
}

TEST_F(SocialGamecenterTest, ReportsBeforeSignInFailWithoutAskingForInitialize) {
    // No Initialize and no sign-in here, on the desktop set by the fixture. The reports fail
    // through their callbacks, while Authentication and GetUserInfo would log the missing
    // Initialize.
    SocialGamecenter gamecenter;
    std::vector<Heard> heard;
    gamecenter.ReportProgress(1500, "top_coin", Note(heard));
    gamecenter.ReportAchievement("first_win", 100, Note(heard));
    Frames();
    EXPECT_THAT(heard, ElementsAre(Heard{false, "Report score to leaderboard \"top_coin\" failed"},
                                   Heard{false, "Report progress to achievement \"first_win\" failed"}));
    EXPECT_THAT(Lines(Engine::LogLevel::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace FrameworkSocialTest
