/*
 * Renders a scene of known colours without a display and checks what TarnScreenCapture makes of
 * it. Each capture is judged from two sides: the picture handed to the callback and the PNG read
 * back from the test's folder. The tests cover sizes and clipping, the choice of camera, replacing
 * an earlier file, failed writes and requests that leave nothing to keep. The last one goes
 * through GameDirector and passes the captured file on to the share sheet.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "FeaturesFixture.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "framework/features/capture/TarnScreenCapture.h"
#include "framework/features/share/TarnShare.h"
#include "framework/systems/GameDirector.h"
#include "platform/share/ShareSheet.h"

namespace FrameworkFeaturesTest {
namespace {

using Engine::ArgbPicture;
using TarnFramework::Features::ScreenCapture::TarnScreenCapture;
using Rectangle = TarnScreenCapture::Rectangle;
using ScreenSize = TarnScreenCapture::ScreenSize;

// Packed as alpha, red, green, blue from the highest byte down, the layout ReadPng converts to, so
// pixels compare as plain numbers.
constexpr std::uint32_t _GREEN = 0xFF00FF00u;
constexpr std::uint32_t _RED = 0xFFFF0000u;
constexpr std::uint32_t _BLUE = 0xFF0000FFu;
// Expected where the front camera is captured alone and nothing was drawn.
constexpr std::uint32_t _BLACK = 0xFF000000u;

// Half the reference canvas, with two cameras: the back one clears to green and holds a red box over the
// top-left quarter; the front one clears nothing and holds a blue box over the bottom-right
// quarter. Nothing is symmetric, so a picture read upside down or from the wrong corner shows.
class TarnScreenCaptureTest : public FeaturesFixture {
protected:
    // The scene is built in the constructor, before SetUp starts the log capture, so lines logged
    // while building it do not count among a test's errors.
    TarnScreenCaptureTest() : _app(384, 683) {
        _back = AddCamera("Back", 0, Engine::CameraClearFlags::SolidColor);
        // With the Depth flag the back camera's colours stay visible wherever the front one draws
        // nothing.
        _front = AddCamera("Front", 1, Engine::CameraClearFlags::Depth);
        // Anchors count upwards from the bottom left, so y from 0.5 to 1 is the upper half, while
        // pictures count rows from the top.
        AddQuarter(_back, {0, 0.5f}, {0.5f, 1}, {1, 0, 0, 1});
        AddQuarter(_front, {0.5f, 0}, {1, 0.5f}, {0, 0, 1, 1});
    }

    // Anchors on opposite corners with a size of zero make the node fill its parent. The same node
    // is returned so that calls can be chained.
    static Engine::Node* Stretched(Engine::Node* node) {
        node->anchorMin = {0, 0};
        node->anchorMax = {1, 1};
        node->size = {0, 0};
        return node;
    }
    static Engine::Camera* AddCamera(const std::string& name, float depth, Engine::CameraClearFlags clear) {
        // Each camera gets a scene of its own, so a capture of the whole screen has to put two
        // scenes together.
        Engine::Node* root = Stretched(Engine::SceneManager::CreateScene(name).CreateRoot(name));
        auto* camera = Stretched(root->CreateChild("MainCamera"))->AddComponent<Engine::Camera>();
        camera->depth = depth;
        camera->clearFlags = clear;
        // Set for both cameras, but it shows for the one that clears to a solid colour.
        camera->backgroundColor = {0, 1, 0, 1};
        return camera;
    }
    static void AddQuarter(Engine::Camera* camera, Engine::Vector2 min, Engine::Vector2 max,
                           Engine::Color color) {
        // A child of the camera's stretched node, so the anchors are fractions of the whole view.
        Engine::Node* box = camera->GetNode()->CreateChild("Box");
        box->anchorMin = min;
        box->anchorMax = max;
        box->size = {0, 0};
        box->AddComponent<Engine::Image>()->color = color;
    }

    // Captures to `name` in the folder; the picture the callback got, if it was called.
    std::optional<ArgbPicture> Capture(const std::string& name, const Engine::Camera* camera = nullptr,
                                       std::optional<ScreenSize> size = {},
                                       std::optional<Rectangle> area = {}) {
        // The callback fills this local by reference, so the helper relies on Capture calling back
        // before it returns. It stays empty when there was no call.
        std::optional<ArgbPicture> received;
        TarnScreenCapture::Capture(
            Folder() / name, camera, [&](const ArgbPicture& picture) { received = picture; }, size, area);
        return received;
    }

    // The PNG file read back, or none when there is no readable file.
    static std::optional<ArgbPicture> ReadPng(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded == nullptr) return std::nullopt;
        // Brings any file format to one 32-bit layout, so that the pixels can be compared with the
        // constants and with the captured picture.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ArgbPicture picture;
        picture.width = argb->w;
        picture.height = argb->h;
        // Rows are found by pitch, which may be larger than width x 4. The pixel at (3, 2) starts
        // 2 x pitch + 12 bytes in.
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                picture.pixels.push_back(*reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch + x * 4));
        SDL_FreeSurface(argb);
        return picture;
    }

    // Whether `part` is `whole` seen through a window at (x, y).
    static bool IsWindowOf(const ArgbPicture& part, const ArgbPicture& whole, int x, int y) {
        // For a 10 x 10 part at (50, 90), its first pixel is compared with (50, 90) and its last
        // with (59, 99). An empty part would match anything, so the sizes are checked separately.
        for (int row = 0; row < part.height; ++row)
            for (int column = 0; column < part.width; ++column)
                if (part.At(column, row) != whole.At(x + column, y + row)) return false;
        return true;
    }

    Engine::HeadlessApp _app;
    Engine::Camera* _back = nullptr;
    Engine::Camera* _front = nullptr;
};

TEST_F(TarnScreenCaptureTest, SizesAndRectanglesInTheFileAndThePicture) {
    // The reference for the windows below: they are cut from a render of the same size, so their
    // pixels must match exactly.
    const ArgbPicture whole = *Capture("whole.png", nullptr, ScreenSize{60, 100});
    // Each quarter is 30 x 50 here, so these three points lie well inside their areas. If one is
    // wrong, the reference is no use and the test stops.
    ASSERT_EQ(whole.At(5, 5), _RED);     // top left
    ASSERT_EQ(whole.At(55, 95), _BLUE);  // bottom right
    ASSERT_EQ(whole.At(55, 5), _GREEN);
    const struct {
        const char* what;
        std::optional<ScreenSize> size;
        // The rectangle at (50, 90) has 60 - 50 = 10 columns and 100 - 90 = 10 rows left inside.
        // The one at (-10, -5), sized 20 x 15, ends at (10, 10), so 10 x 10 remain from the
        // corner.
        std::optional<Rectangle> area;
        int width, height;  // of the picture kept
        int x, y;           // where it lies in the 60 x 100 render
    } cases[] = {
        {"the screen's size", std::nullopt, std::nullopt, 384, 683, 0, 0},
        {"a custom size", ScreenSize{60, 100}, std::nullopt, 60, 100, 0, 0},
        {"a rectangle inside, from the top left", ScreenSize{60, 100}, Rectangle{10, 20, 30, 40}, 30, 40, 10,
         20},
        {"a rectangle past the bottom right, clipped", ScreenSize{60, 100}, Rectangle{50, 90, 30, 40}, 10, 10,
         50, 90},
        {"a rectangle before the top left, clipped", ScreenSize{60, 100}, Rectangle{-10, -5, 20, 15}, 10, 10,
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ArgbPicture> picture = Capture("shot.png", nullptr, c.size, c.area);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        // Without a size the picture is 384 x 683 and cannot be laid over the 60 x 100 reference.
        if (c.size) {
            EXPECT_TRUE(IsWindowOf(*picture, whole, c.x, c.y));
        }
        // Every case writes to the same name, so this also shows that the file was replaced by the
        // current capture.
        const std::optional<ArgbPicture> file = ReadPng(Folder() / "shot.png");
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->width, picture->width);
        EXPECT_EQ(file->height, picture->height);
        EXPECT_EQ(file->pixels, picture->pixels);
    }
    // The file used while writing must be gone once the capture has succeeded.
    EXPECT_FALSE(std::filesystem::exists(TarnScreenCapture::PartFile(Folder() / "shot.png")));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(TarnScreenCaptureTest, WithoutACameraTheMainCameraElseTheWholeScreen) {
    const struct {
        const char* what;
        bool backIsMain;
        bool passFront;
        // The back camera alone has no blue box, so its green shows at the bottom right. The front
        // camera alone has nothing at the top left, which leaves black.
        std::uint32_t topLeft, bottomRight;
    } cases[] = {
        {"no main camera: the whole screen", false, false, _RED, _BLUE},
        {"the main camera alone", true, false, _RED, _GREEN},
        {"a camera given wins over the main one", true, true, _BLACK, _BLUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set on every pass, so one case's main camera does not carry over into the next.
        _back->main = c.backIsMain;
        const std::optional<ArgbPicture> picture = Capture("shot.png", c.passFront ? _front : nullptr);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->At(5, 5), c.topLeft);
        // Five pixels in from the far corner, (379, 678) in a 384 x 683 picture, which keeps clear
        // of the edges.
        EXPECT_EQ(picture->At(picture->width - 5, picture->height - 5), c.bottomRight);
    }
}

TEST_F(TarnScreenCaptureTest, ASecondCaptureReplacesTheFirst) {
    Capture("shot.png", nullptr, ScreenSize{60, 100});
    // The two sizes differ in both directions, so the file's width and height tell which capture
    // it holds.
    Capture("shot.png", nullptr, ScreenSize{30, 20});
    const std::optional<ArgbPicture> file = ReadPng(Folder() / "shot.png");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->width, 30);
    EXPECT_EQ(file->height, 20);
    // The folder holds a single entry, so neither capture left its part file behind. The empty
    // braces stand for the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
}

TEST_F(TarnScreenCaptureTest, AFailedWriteKeepsTheEarlierFileAndStillCallsBack) {
    const struct {
        const char* what;
        std::string name;
        bool earlierFile;
    } cases[] = {
        // Run as root, a read-only folder would still take the file: something is in the way.
        {"the file beside it cannot be made", "blocked.png", true},
        {"the folder is a file", "plain.txt/shot.png", false},
    };
    // A plain file bearing the name the second case uses as a folder, so no path below it can be
    // created.
    MakeFile("plain.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path path = Folder() / c.name;
        if (c.earlierFile) {
            Capture(c.name, nullptr, ScreenSize{60, 100});
            // A folder at the part file's path cannot be opened for writing. The 60 x 100 picture
            // saved just before is the one that must survive.
            std::filesystem::create_directory(TarnScreenCapture::PartFile(path));
        }
        // The log gathers errors over all cases, so each case looks at how many it adds.
        const std::size_t errorsBefore = Errors().size();
        const std::optional<ArgbPicture> picture = Capture(c.name, nullptr, ScreenSize{30, 20});
        ASSERT_TRUE(picture.has_value());
        // The picture is rendered and handed over although it could not be saved.
        EXPECT_EQ(picture->width, 30);
        ASSERT_EQ(Errors().size(), errorsBefore + 1);
        EXPECT_THAT(Errors().back(),
                    testing::StartsWith("Screen capture to \"" + path.string() + "\": cannot write"));
        const std::optional<ArgbPicture> file = ReadPng(path);
        EXPECT_EQ(file.has_value(), c.earlierFile);
        if (file) {
            // 60 is the earlier capture's width; the failed one would have left 30.
            EXPECT_EQ(file->width, 60);
        }
    }
}

TEST_F(TarnScreenCaptureTest, NothingToKeepLogsAndWritesNothing) {
    const struct {
        const char* what;
        std::optional<ScreenSize> size;
        // Columns run from 0 to 59, so a rectangle starting at x = 60 is just outside. A width of
        // 0 or -10 covers no column wherever it starts.
        std::optional<Rectangle> area;
        const char* logged;
    } cases[] = {
        {"a rectangle outside", ScreenSize{60, 100}, Rectangle{60, 0, 10, 10},
         "holds none of the 60x100 picture"},
        {"an empty rectangle", ScreenSize{60, 100}, Rectangle{10, 10, 0, 10},
         "holds none of the 60x100 picture"},
        {"a negative rectangle", ScreenSize{60, 100}, Rectangle{30, 30, -10, -10}, "holds none"},
        {"an empty size", ScreenSize{0, 100}, std::nullopt, "the size 0x100 is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t errorsBefore = Errors().size();
        // No value means the callback was not called, unlike after a failed write, where it still
        // gets the picture.
        EXPECT_FALSE(Capture("shot.png", nullptr, c.size, c.area).has_value());
        ASSERT_EQ(Errors().size(), errorsBefore + 1);
        EXPECT_THAT(Errors().back(), testing::HasSubstr(c.logged));
        // Each test has its own folder and no case here writes the file, so one found would come
        // from the current case.
        EXPECT_FALSE(std::filesystem::exists(Folder() / "shot.png"));
    }
}

// What a gallery's Capture and Share buttons do: the screen into a file, then that file shared.
TEST_F(TarnScreenCaptureTest, TheDirectorsFeaturesCaptureTheScreenAndShareThePicture) {
    using Director = TarnFramework::Gameplay::GameDirector;
    using Platform::Share::ShareIntent;
    // The sheet's list is shared by the whole process, so it is emptied for the count below to be
    // this test's own.
    Platform::Share::ShareSheet::Reset();
    // The folder is not there yet.
    const std::filesystem::path path = Folder() / "Captures" / "my shot.png";
    std::optional<ArgbPicture> received;
    // Neither camera nor size is given and no camera is main, so this takes the whole screen at
    // 384 x 683.
    Director::Features::CaptureScreenShot(path, nullptr,
                                          [&](const ArgbPicture& picture) { received = picture; });
    // Follows at once, so the file must be on disk when the capture returns: an image path without
    // a file is refused.
    Director::Features::Share("Look at this table", "", path.string(), "Share the table");
    Director::Features::RequestReview();

    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->width, 384);
    const std::optional<ArgbPicture> file = ReadPng(path);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->pixels, received->pixels);
    // One entry for three calls: the capture and the review request put nothing on the share
    // sheet.
    ASSERT_EQ(Platform::Share::ShareSheet::Shown().size(), 1u);
    const ShareIntent& intent = Platform::Share::ShareSheet::Shown()[0];
    EXPECT_EQ(intent.type, "image/*");
    // The space in the file name becomes %20, while the slashes between folders stay as they are.
    EXPECT_EQ(*intent.Extra(ShareIntent::ExtraStream),
              "file://" + Folder().string() + "/Captures/my%20shot.png");
    Platform::Share::ShareSheet::Reset();
}

}  // namespace
}  // namespace FrameworkFeaturesTest
