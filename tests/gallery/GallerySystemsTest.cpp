/*
 * Drives the gallery's systems page by tapping its buttons and checks what the sample ads, the
 * screen capture and the share sheet do. The fixture puts a data folder on disk in place, starts
 * the gallery on it, waits for the ads and opens the page. The tests then look from three sides:
 * the nodes in the tree, the lines kept by the log, and the page's own list of ad events, which
 * Events splits into lines. Waits are given in game seconds, and their lengths decide which events
 * have happened by the time of a check.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "GalleryFixture.h"
#include "app/gallery/GallerySystemsPage.h"
#include "engine/scene/Node.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileDataFolder.h"
#include "engine/ui/Label.h"
#include "framework/systems/GameDirector.h"
#include "framework/systems/ads/AdvertisementSystem.h"

namespace {

// Ends in a slash, so a button's name can be appended as it is.
constexpr const char* Page = "GallerySystems/MainCamera/Canvas/";
constexpr const char* InterstitialLine =
    "Ads - system.IsInterstitialReady: True -- system.IsInterstitialShowing: False";

// The systems page opened from the home, once the sample ads have loaded, on a data folder of
// its own whose name needs encoding in a URI.
class GallerySystemsTest : public GalleryTests::GalleryFixture {
protected:
    void SetUp() override {
        // By process: ctest runs each case in a process of its own, side by side, and the
        // sanitizers' heap hands every one of them the same addresses.
        _folderPath =
            std::filesystem::temp_directory_path() / ("gallery systems #" + std::to_string(::getpid()));
        // Process ids are reused, so a folder of the same name may remain from a run that was cut
        // short.
        std::filesystem::remove_all(_folderPath);
        std::filesystem::create_directories(_folderPath);
        _folder =
            std::make_unique<Engine::ScopedDataFolder>(std::make_shared<Engine::FileDataFolder>(_folderPath));
        // The data folder has to be in place before this call, which builds the app and loads its
        // first scene.
        GalleryFixture::SetUp();
        app->Advance(1.5);
        Tap("GalleryHome/MainCamera/Canvas/Menu/Systems");
    }

    void TearDown() override {
        // The app goes first, while its data folder still exists. Only then is the folder's scope
        // ended and the directory deleted.
        GalleryFixture::TearDown();
        _folder.reset();
        std::filesystem::remove_all(_folderPath);
    }

    void TapPage(const char* button) { Tap(std::string(Page) + button); }

    // The events the page lists, the latest last.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        Engine::Node* node = app->FindNode(std::string(Page) + "Events");
        // A stand-alone text instead of a null dereference: the comparison fails and prints why.
        if (node == nullptr) return {"(no page)"};
        const std::string text = node->GetComponent<Engine::Label>()->GetText();
        // For "a\nb" (size 3) the first pass takes 0 to 1 and sets start to 2. The second finds no
        // newline, so min turns npos into 3, takes "b" and sets start to 4, which ends the loop.
        // The <= makes an empty text give one empty line rather than an empty list.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            events.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return events;
    }

    std::filesystem::path _folderPath;

private:
    std::unique_ptr<Engine::ScopedDataFolder> _folder;
};

TEST_F(GallerySystemsTest, LoadingThePageLogsItsScreenOnce) {
    ASSERT_NE(app->FindNode("GallerySystems"), nullptr);
    EXPECT_EQ(Count("<color=green>[Analytic] - Log Screen - GallerySystems</color>"), 1);
    // The loads happened before the page was there to hear of them.
    EXPECT_EQ(Events(), std::vector<std::string>{"No ad event yet"});
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

TEST_F(GallerySystemsTest, ThreeTapsOnInterstitialShowOneSampleInterstitial) {
    for (int tap = 1; tap <= 2; ++tap) {
        TapPage("Interstitial");
        EXPECT_EQ(app->FindNode("SampleInterstitial"), nullptr) << "tap " << tap;
    }
    TapPage("Interstitial");
    EXPECT_NE(app->FindNode("SampleInterstitial"), nullptr);
    // The readiness line is logged once over the three taps, not once for each tap.
    EXPECT_EQ(Count(InterstitialLine), 1);
    EXPECT_EQ(Events(), std::vector<std::string>{"OnInterstitialShow"});

    // Closed once its lock time is over, it reports and loads the next.
    app->Advance(3.5);
    app->TapNode("SampleInterstitial/Page/CloseButton");
    app->Advance(1.5);
    EXPECT_EQ(app->FindNode("SampleInterstitial"), nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnInterstitialShow", "OnInterstitialDismiss",
                                                  "OnInterstitialLoaded"}));
    EXPECT_EQ(
        Count("\"<color=green>[Analytic] - Log Event - monetization - ((\"ad_complete\" : 0) )</color>"), 1);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

TEST_F(GallerySystemsTest, TheBannerShowsAndHidesOnItsButtons) {
    EXPECT_EQ(app->FindNode("SampleBanner/Bar"), nullptr) << "the gallery's banner waits to be shown";
    TapPage("Banner");
    EXPECT_NE(app->FindNode("SampleBanner/Bar"), nullptr);
    TapPage("HideBanner");
    EXPECT_EQ(app->FindNode("SampleBanner/Bar"), nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnBannerAdShow", "OnBannerAdDismiss"}));
}

TEST_F(GallerySystemsTest, ARewardedVideoReportsWhetherItWasWatched) {
    // The first video is closed after 10.5 seconds and counts as watched. The second is closed as
    // soon as Tap has settled, so it reports OnRewardSkipped in place of OnRewardDidReward.
    TapPage("Rewarded");
    ASSERT_NE(app->FindNode("SampleRewarded"), nullptr);
    app->Advance(10.5);
    app->TapNode("SampleRewarded/Page/CloseButton");
    app->Advance(1.5);
    TapPage("Rewarded");
    ASSERT_NE(app->FindNode("SampleRewarded"), nullptr);
    app->TapNode("SampleRewarded/Page/CloseButton");
    // Shorter than the 1.5 seconds after the first video, so the expected list ends at the
    // dismissal, without a second OnRewardLoaded.
    app->Advance(0.5);
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnRewardShow", "OnRewardDidReward", "OnRewardDismiss",
                                                  "OnRewardLoaded", "OnRewardShow", "OnRewardSkipped",
                                                  "OnRewardDismiss"}));
}

// Reads a PNG's width and height from its header.
std::array<std::uint32_t, 2> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zeroed, so a file that can't be opened reads as 0 by 0 and not as indeterminate bytes.
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // PNG stores its numbers with the highest byte first: the bytes 0, 0, 1, 224 give 1 << 8 | 224
    // = 480. Each byte is widened before its shift, since shifting a promoted int by 24 could
    // reach the sign bit.
    auto word = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | header[at + 3];
    };
    // The 8-byte signature and the IHDR chunk's length and type fill the first 16 bytes, then come
    // width and height.
    return {word(16), word(20)};
}

TEST_F(GallerySystemsTest, CaptureWritesTheScreenAndShareSendsIt) {
    const std::filesystem::path capture = _folderPath / "Captures" / "gallery.png";
    ASSERT_EQ(Gallery::GallerySystemsPage::CapturePath(), capture);
    // Shared once before the capture exists and once after it, so that both forms of the share
    // line are in the log for the checks below.
    TapPage("Share");
    TapPage("Capture");
    ASSERT_TRUE(std::filesystem::is_regular_file(capture));
    EXPECT_EQ(PngSize(capture), (std::array<std::uint32_t, 2>{480, 854}));
    TapPage("Share");
    const std::string uri = "file://" + std::filesystem::absolute(capture).string();
    // Only the folder's name is rewritten; 17 is the length of "gallery systems #". For process 42
    // the part "gallery systems #42" becomes "gallery%20systems%20%2342". A bare # would start the
    // URI's fragment and cut the path short.
    const std::string encoded = uri.substr(0, uri.find("gallery systems #")) + "gallery%20systems%20%23" +
                                uri.substr(uri.find("gallery systems #") + 17);
    EXPECT_EQ(Count("Share sheet \"Share the gallery\": text/plain, text \"A picture of the scene gallery\""),
              1)
        << "before a capture, the text alone";
    EXPECT_EQ(
        Count("Share sheet \"Share the gallery\": image/*, text \"A picture of the scene gallery\", stream " +
              encoded),
        1);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

TEST_F(GallerySystemsTest, LeavingThePageStopsItHearingTheAds) {
    using TarnFramework::Gameplay::GameDirector;
    // Checked while the page is open, so that the null after leaving shows a delegate taken away
    // and not one that was missing from the start.
    EXPECT_NE(GameDirector::Advertiser()->Delegate(), nullptr);
    TapPage("Back");
    EXPECT_EQ(Scenes().CurrentSceneName(), "GalleryHome");
    EXPECT_EQ(GameDirector::Advertiser()->Delegate(), nullptr);
}

}  // namespace
