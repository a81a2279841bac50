/*
 * Checks the desktop share sheet by showing one request without a window and one with SDL video
 * running on the dummy driver. Each request is expected as exactly one log line and as the newest
 * entry of the shown list, and with video up its text must also reach the clipboard. The log sink
 * and the shown list outlive a single call, so the test clears both at its end.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/share/ShareSheet.h"

namespace PlatformTest {
namespace {

using Platform::Share::ShareIntent;
using Platform::Share::ShareSheet;

ShareIntent Intent(std::string text, std::string type, std::string stream) {
    ShareIntent intent{std::string(ShareIntent::ActionSend), std::move(type), {}, "Share with"};
    intent.extras[std::string(ShareIntent::ExtraText)] = std::move(text);
    // An empty stream adds no entry at all, so the headless case expects a log line that ends
    // after the text.
    if (!stream.empty()) intent.extras[std::string(ShareIntent::ExtraStream)] = std::move(stream);
    return intent;
}

// The desktop's share sheet opens nothing: it keeps the request, logs it and, with a window
// open, leaves the text on the clipboard.
TEST(ShareSheetTest, KeepsLogsAndCopiesTheTextWhenAWindowIsOpen) {
    std::vector<std::string> lines;
    Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ShareSheet::Reset();
    const struct {
        const char* what;
        bool window;
        ShareIntent intent;
        const char* logged;
    } cases[] = {
        {"headless, text only", false, Intent("first", "text/plain", ""),
         "Share sheet \"Share with\": text/plain, text \"first\""},
        {"a window, with an image", true, Intent("second", "image/*", "file:///tmp/a%20b.png"),
         "Share sheet \"Share with\": image/*, text \"second\", stream file:///tmp/a%20b.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        if (c.window) {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
            // The clipboard starts with other text, so finding "second" there later shows that
            // Show replaced it.
            SDL_SetClipboardText("before");
        }
        ShareSheet::Show(c.intent);
        EXPECT_THAT(lines, testing::ElementsAre(c.logged));
        EXPECT_EQ(ShareSheet::Shown().back(), c.intent);
        if (c.window) {
            char* clipboard = SDL_GetClipboardText();
            EXPECT_STREQ(clipboard, "second");
            // SDL_GetClipboardText hands over memory that the caller has to release with SDL_free.
            SDL_free(clipboard);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            ::unsetenv("SDL_VIDEODRIVER");
        }
    }
    EXPECT_EQ(ShareSheet::Shown().size(), 2u);
    ShareSheet::Reset();
    EXPECT_TRUE(ShareSheet::Shown().empty());
    // The sink refers to the local vector of lines, so it is replaced before that vector goes
    // away.
    Engine::Log::SetSink({});
}

}  // namespace
}  // namespace PlatformTest
