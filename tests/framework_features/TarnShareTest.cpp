/*
 * Checks what TarnShare hands to the share sheet and what gets logged. A share goes from text and
 * image path to an intent, which the sheet keeps in a list the tests read back. That list is
 * shared by the whole process, so the fixture empties it before and after each test. An image path
 * that is no regular file must stop the share before it reaches the sheet.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FeaturesFixture.h"
#include "framework/features/share/TarnShare.h"
#include "platform/share/ShareSheet.h"

namespace FrameworkFeaturesTest {
namespace {

using Platform::Share::ShareIntent;
using Platform::Share::ShareSheet;
using TarnFramework::Features::Share::TarnShare;

class TarnShareTest : public FeaturesFixture {
protected:
    void SetUp() override {
        FeaturesFixture::SetUp();
        ShareSheet::Reset();
    }
    void TearDown() override {
        ShareSheet::Reset();
        FeaturesFixture::TearDown();
    }
};

TEST_F(TarnShareTest, TheTextAloneOrWithTheImagesEncodedUri) {
    // The name holds the characters that need encoding: the space becomes %20, # becomes %23 and %
    // becomes %25. MakeFile also creates the folder in front of it.
    const std::filesystem::path image = MakeFile("My Shots/round #1 100%.png");
    const std::string encodedFolder = "file://" + Folder().string() + "/My%20Shots/";
    const struct {
        const char* what;
        // The relative path is worked out from the current directory and must lead to the same
        // absolute URI as the full one.
        std::string imagePath;
        const char* type;
        std::string stream;  // empty: no stream
    } cases[] = {
        {"text only", "", "text/plain", ""},
        {"an image by its absolute path", image.string(), "image/*",
         encodedFolder + "round%20%231%20100%25.png"},
        {"an image by a relative path", std::filesystem::relative(image).string(), "image/*",
         encodedFolder + "round%20%231%20100%25.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the first entry is the one just shared.
        ShareSheet::Reset();
        TarnShare::Share("I won 500 chips", "https://example.invalid/unused", c.imagePath, "Share with");
        ASSERT_EQ(ShareSheet::Shown().size(), 1u);
        const ShareIntent& intent = ShareSheet::Shown()[0];
        EXPECT_EQ(intent.action, ShareIntent::ActionSend);
        EXPECT_EQ(intent.type, c.type);
        EXPECT_EQ(intent.chooserTitle, "Share with");
        // Stops here on null, since the next check reads through the pointer.
        ASSERT_NE(intent.Extra(ShareIntent::ExtraText), nullptr);
        EXPECT_EQ(*intent.Extra(ShareIntent::ExtraText), "I won 500 chips");
        // The link is not passed on anywhere.
        EXPECT_EQ(intent.extras.size(), c.stream.empty() ? 1u : 2u);
        if (c.stream.empty()) {
            EXPECT_EQ(intent.Extra(ShareIntent::ExtraStream), nullptr);
        } else {
            ASSERT_NE(intent.Extra(ShareIntent::ExtraStream), nullptr);
            EXPECT_EQ(*intent.Extra(ShareIntent::ExtraStream), c.stream);
        }
    }
}

TEST_F(TarnShareTest, TheShareSheetLogsOneLineWithTheStreamWhenThereIsOne) {
    const std::filesystem::path image = MakeFile("shot.png");
    TarnShare::Share("Hello", "", "", "Pick");
    TarnShare::Share("With a picture", "", image.string(), "Pick");
    // Matches the full list in order, so an extra line from either share would fail too.
    EXPECT_THAT(Lines(),
                testing::ElementsAre("Share sheet \"Pick\": text/plain, text \"Hello\"",
                                     "Share sheet \"Pick\": image/*, text \"With a picture\", stream " +
                                         TarnShare::FileUri(image)));
}

TEST_F(TarnShareTest, AnImageThatIsNotAFileIsRefusedAndNothingIsShared) {
    const struct {
        const char* what;
        std::string imagePath;
    } cases[] = {
        {"missing", (Folder() / "gone.png").string()},
        {"a folder", Folder().string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Building the intent logs its own error, and sharing logs one more for the same path.
        EXPECT_EQ(TarnShare::BuildIntent("text", c.imagePath, "title"), std::nullopt);
        TarnShare::Share("text", "", c.imagePath, "title");
        EXPECT_TRUE(ShareSheet::Shown().empty());
    }
    EXPECT_THAT(Errors(), testing::Each(testing::HasSubstr("nothing is shared")));
    // Two cases with two calls each make 4. The count matters because the check above would also
    // pass on an empty list.
    EXPECT_EQ(Errors().size(), 4u);
}

}  // namespace
}  // namespace FrameworkFeaturesTest
