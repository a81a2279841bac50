/*
 * Checks which application identifiers become a market link and where the link then goes. An
 * accepted identifier is appended to a fixed prefix and handed to the opener, while a rejected one
 * gives an empty link, reaches no opener and is logged as an error.
 */
#include <string>
#include <vector>

#include "AdsSceneFixture.h"
#include "platform/store/StoreLinkOpener.h"

namespace PlatformTest {
namespace {

using Platform::Store::StoreLinkOpener;

TEST(StoreLinkOpenerLink, OnlyAPackageNameMakesALink) {
    struct Case {
        const char* id;
        const char* link;
    };
    // The accepted identifiers start with a letter and go on with letters, digits, dots or
    // underscores. The rejected ones are empty, start with something else, or contain a character
    // such as a space, an ampersand, a slash, a line break or a byte outside ASCII.
    for (const Case& c : {Case{"com.tabletop.blackjack", "market://details?id=com.tabletop.blackjack"},
                          Case{"a", "market://details?id=a"},
                          Case{"org.game_2.Table", "market://details?id=org.game_2.Table"}, Case{"", ""},
                          Case{"1com.game", ""}, Case{".com", ""}, Case{"com.game; rm -rf ~", ""},
                          Case{"com.game&id=other", ""}, Case{"com/../game", ""}, Case{"com.game\n", ""},
                          Case{"com.g\xc3\xa9me", ""}, Case{"$(reboot)", ""}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(StoreLinkOpener::DetailsLink(c.id), c.link);
    }
    // Each character here is allowed, so the length of 256 alone rules the identifier out.
    EXPECT_EQ(StoreLinkOpener::DetailsLink(std::string(256, 'a')), "");
}

class StoreLinkOpenerTest : public AdsSceneFixture {};

TEST_F(StoreLinkOpenerTest, TheStorePageGoesToTheOpenerAndABadIdentifierNowhere) {
    EXPECT_TRUE(StoreLinkOpener::OpenStorePage("com.tabletop.blackjack"));
    EXPECT_FALSE(StoreLinkOpener::OpenStorePage("com.tabletop.blackjack --help"));
    EXPECT_EQ(openedLinks, std::vector<std::string>{"market://details?id=com.tabletop.blackjack"});
    EXPECT_EQ(Lines(Engine::LogLevel::Error),
              std::vector<std::string>{
                  "Store page not opened: 'com.tabletop.blackjack --help' is not an application identifier"});
}

TEST_F(StoreLinkOpenerTest, WithoutAWindowTheSystemOpenerOnlyLogsTheLink) {
    // An empty function takes the recording opener's place, so the call falls back to the system
    // opener, which returns false here and logs the link.
    StoreLinkOpener::SetOpener({});
    EXPECT_FALSE(StoreLinkOpener::OpenStorePage("com.tabletop.blackjack"));
    EXPECT_TRUE(Logged(Engine::LogLevel::Info,
                       "Store page not opened without a window: market://details?id=com.tabletop.blackjack"));
}

}  // namespace
}  // namespace PlatformTest
