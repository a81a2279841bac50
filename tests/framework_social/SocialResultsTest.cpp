/*
 * Checks how the social results, the user profile and the social config take their values from
 * JSON. A value of the wrong type in a result's dictionary leaves its field empty or zero and the
 * rest is still read, whereas a wrong type in the config refuses the whole of it. The success flag
 * picks which keys count: the error keys for a failure, the request or profile keys for a success.
 * The tests need no app or fixture, so the config test restores the platform by itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/RunningPlatform.h"
#include "framework/data/social/SocialAppRequestResult.h"
#include "framework/data/social/SocialConfig.h"
#include "framework/data/social/SocialGetUserInfoResult.h"
#include "framework/data/social/SocialUserProfile.h"

namespace FrameworkSocialTest {
namespace {

using nlohmann::json;
using TarnFramework::Social::Callbacks::SocialAppRequestResult;
using TarnFramework::Social::Callbacks::SocialGetUserInfoResult;
using TarnFramework::Social::Data::SocialConfig;
using TarnFramework::Social::Model::SocialUserProfile;

TEST(SocialAppRequestResultTest, TheDictionaryFillsWhatItsSideAndTypesAllow) {
    const struct {
        const char* what;
        bool success;
        // The braces make an object when each entry is a pair that starts with text, and a list
        // otherwise. That is why the entries that must be lists whatever they hold are written
        // with json::array.
        json dictionary;
        std::string requestId;
        // One entry that isn't text empties the whole list: "a" and 3 give no ids, not just "a".
        std::vector<std::string> requestedIds;
        // Zero stands for a missing or unusable code. 4294967301 is 2^32 + 5, so cutting it to 32
        // bits would give 5, but 0 is expected, as for the fraction 5.5 and the text "5".
        std::int32_t code;
        std::string error;
    } cases[] = {
        {"failed with code 5",
         false,
         {{"errorcode", 5}, {"errormessage", "Too many requests"}},
         "",
         {},
         5,
         "Too many requests"},
        {"a negative code", false, {{"errorcode", -3}}, "", {}, -3, ""},
        {"the code as text",
         false,
         {{"errorcode", "5"}, {"errormessage", "text code"}},
         "",
         {},
         0,
         "text code"},
        {"the code beyond 32 bits", false, {{"errorcode", 4294967301LL}}, "", {}, 0, ""},
        {"the code a fraction", false, {{"errorcode", 5.5}}, "", {}, 0, ""},
        {"the message a number", false, {{"errorcode", 7}, {"errormessage", 7}}, "", {}, 7, ""},
        {"a failure ignores the success keys", false, {{"requestid", "r1"}, {"errorcode", 2}}, "", {}, 2, ""},
        {"sent to two friends",
         true,
         {{"requestid", "r1"}, {"friendids", {"a", "b"}}},
         "r1",
         {"a", "b"},
         0,
         ""},
        {"a friend id not text",
         true,
         {{"requestid", "r1"}, {"friendids", json::array({"a", 3})}},
         "r1",
         {},
         0,
         ""},
        {"the friends not a list", true, {{"friendids", "a"}}, "", {}, 0, ""},
        {"the request id a number", true, {{"requestid", 12}, {"friendids", json::array()}}, "", {}, 0, ""},
        {"a success ignores the error keys", true, {{"errorcode", 5}}, "", {}, 0, ""},
        {"no dictionary", false, nullptr, "", {}, 0, ""},
        {"not an object", true, json::array({1, 2}), "", {}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SocialAppRequestResult result(c.success, "answer", c.dictionary);
        EXPECT_EQ(result.IsSuccess(), c.success);
        EXPECT_EQ(result.Message(), "answer");
        // None of these dictionaries, failed ones included, turns the result into a cancelled one.
        EXPECT_FALSE(result.IsCancelled());
        EXPECT_EQ(result.RequestId(), c.requestId);
        EXPECT_EQ(result.RequestedIds(), c.requestedIds);
        EXPECT_EQ(result.MessageCode(), c.code);
        EXPECT_EQ(result.MessageError(), c.error);
    }
}

TEST(SocialGetUserInfoResultTest, TheProfileComesFromTheTextValuesOfASuccess) {
    const json full = {{"email", "ann@example.invalid"},
                       {"first_name", "Ann"},
                       {"last_name", "Lee"},
                       {"name", "Ann Lee"},
                       {"gender", "f"},
                       {"userid", "42"},
                       {"accesstoken", "tok"},
                       {"picture", "/p.png"}};
    // The fields go by position: user id, token, user name, first, last and full name, mail,
    // gender, photo. The third is empty because "name" fills FullName and no key here fills
    // UserName.
    SocialUserProfile expected{"42", "tok",   "", "Ann", "Lee", "Ann Lee", "ann@example.invalid",
                               "f",  "/p.png"};
    EXPECT_EQ(SocialGetUserInfoResult(true, "ok", full).Profile(), expected);

    // A copy, because the complete dictionary is needed again for the failure below.
    json wrongTypes = full;
    wrongTypes["name"] = 5;
    wrongTypes["userid"] = 42;
    // Just the two fields with numbers in them are blank. The user id 42 isn't turned into the
    // text "42", and the other fields keep their values.
    expected.FullName.clear();
    expected.SocialUserId.clear();
    EXPECT_EQ(SocialGetUserInfoResult(true, "ok", wrongTypes).Profile(), expected);

    // A failure gives a blank profile even when the dictionary is complete.
    EXPECT_EQ(SocialGetUserInfoResult(false, "failed", full).Profile(), SocialUserProfile{});
    EXPECT_EQ(SocialGetUserInfoResult(true, "ok", nullptr).Profile(), SocialUserProfile{});
}

TEST(SocialUserProfileTest, TheTextFormNamesEveryFieldButTheToken) {
    // The profile has a token, so comparing the complete text shows that it is left out.
    const SocialUserProfile profile{"42",      "secret-token", "ann", "Ann",   "Lee",
                                    "Ann Lee", "a@x",          "f",   "/p.png"};
    EXPECT_EQ(
        profile.ToString(),
        "SocialUserProfile[SocialUserId=42, UserName=ann, FirstName=Ann, LastName=Lee, FullName=Ann Lee, "
        "Email=a@x, Gender=f, PhotoPath=/p.png]");
}

TEST(SocialConfigTest, EachIdentifierIsTheAndroidOneOnAndroidAndTheIPhoneOneElsewhere) {
    const auto config = SocialConfig::FromJson(json::parse(R"({"socialConnect": {"platformId": {
        "_iosLeaderboardId": "ios.board", "_iosAchievementId": "ios.achievement", "_iosRateUrl": "ios-store",
        "_androidLeaderboardId": "android.board", "_androidAchievementId": "android.achievement",
        "_androidRateUrl": "android-store"}}})"));
    ASSERT_TRUE(config.has_value());
    // Taken once, before the platform changes: each getter has to look at the platform when it is
    // called, not when the config is read.
    const auto& ids = config->socialConnect.PlatformId();
    const struct {
        Engine::PlatformKind platform;
        const char *board, *achievement, *rate;
    } cases[] = {
        {Engine::PlatformKind::Desktop, "ios.board", "ios.achievement", "ios-store"},
        {Engine::PlatformKind::IPhone, "ios.board", "ios.achievement", "ios-store"},
        {Engine::PlatformKind::Android, "android.board", "android.achievement", "android-store"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::RunningPlatform::KindName(c.platform));
        Engine::RunningPlatform::Override(c.platform);
        EXPECT_EQ(ids.LeaderboardId(), c.board);
        EXPECT_EQ(ids.AchievementId(), c.achievement);
        EXPECT_EQ(ids.RateUrl(), c.rate);
    }
    // No fixture lifts the override here. EXPECT checks don't leave the test when they fail, so
    // this line is still reached.
    Engine::RunningPlatform::Override(std::nullopt);
    // One number where text belongs makes the whole config none, though the other identifiers are
    // merely absent.
    EXPECT_EQ(SocialConfig::FromJson(json::parse(R"({"socialConnect": {"platformId": {"_iosRateUrl": 3}}})")),
              std::nullopt);
}

}  // namespace
}  // namespace FrameworkSocialTest
