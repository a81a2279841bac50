/*
 * Checks that a capture of one camera, or of the whole screen, gives the expected pixels at any
 * requested size and leaves the visible screen unchanged. The fixture builds the scene, and each
 * test then captures a picture and reads it back through AtScreen, which takes points in 768 x
 * 1366 screen units whatever the picture's size. The same three sample points therefore serve
 * every size: (184, 683) in the red box, (584, 683) in the blue one and (384, 200) in neither.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/backend/FrameCapture.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

// Colours are packed as ARGB with alpha in the top byte, the layout of both the captured pixels
// and the frame surface, so they compare as whole integers.
constexpr std::uint32_t _GREEN = 0xFF00FF00u;
constexpr std::uint32_t _RED = 0xFFFF0000u;
constexpr std::uint32_t _BLUE = 0xFF0000FFu;
constexpr std::uint32_t _BLACK = 0xFF000000u;

// Two cameras over one canvas-sized screen (one pixel per unit): the back one clears to green
// and holds a red box left of the middle; the front one, drawn after it, clears nothing and
// holds a blue box right of the middle.
class FrameCaptureTest : public testing::Test {
protected:
    // The size must match the 768 and 1366 that AtScreen divides by. The screen's centre is (384,
    // 683), so offsets of -200 and 200 put the box centres at x = 184 and x = 584.
    FrameCaptureTest() : _app(768, 1366) {
        _back = AddCamera("Back", 0, CameraClearFlags::SolidColor);
        _front = AddCamera("Front", 1, CameraClearFlags::Depth);
        AddBox(_back, -200, {1, 0, 0, 1});
        AddBox(_front, 200, {0, 0, 1, 1});
    }

    static Node* Stretched(Node* node) {
        node->anchorMin = {0, 0};
        node->anchorMax = {1, 1};
        node->size = {0, 0};
        return node;
    }
    // Both cameras get the green background, but only SolidColor paints it. If the front camera
    // filled too, its green would hide the red box and replace the black expected when it is
    // captured alone.
    static Camera* AddCamera(const std::string& name, float depth, CameraClearFlags clear) {
        Node* root = Stretched(SceneManager::CreateScene(name).CreateRoot(name));
        auto* camera = Stretched(root->CreateChild("MainCamera"))->AddComponent<Camera>();
        camera->depth = depth;
        camera->clearFlags = clear;
        camera->backgroundColor = {0, 1, 0, 1};
        return camera;
    }
    static void AddBox(Camera* camera, float x, Color color) {
        Node* box = camera->GetNode()->CreateChild("Box");
        box->localPosition = {x, 0, 0};
        box->size = {200, 200};
        box->AddComponent<Image>()->color = color;
    }
    // The pixel at a screen point, scaled to the picture's size.
    static std::uint32_t AtScreen(const ArgbPicture& picture, float x, float y) {
        // At a width of 384, x = 184 maps to 184 * 384 / 768 = 92; at 1000 it maps to 239.58,
        // floored to pixel 239.
        return picture.At(static_cast<int>(std::floor(x * static_cast<float>(picture.width) / 768.0f)),
                          static_cast<int>(std::floor(y * static_cast<float>(picture.height) / 1366.0f)));
    }

    HeadlessApp _app;
    Camera* _back = nullptr;
    Camera* _front = nullptr;
};

TEST_F(FrameCaptureTest, AtTheScreensSizeTheWholeScreenIsTheFrameOnScreen) {
    // The capture is taken before any frame is rendered, so it cannot lean on pixels left by an
    // earlier RenderFrame. A null camera asks for the whole screen.
    ArgbPicture picture = FrameCapture::Capture(nullptr, Screen::Width(), Screen::Height());
    _app.RenderFrame();
    SDL_Surface* frame = _app.Frame();
    ASSERT_EQ(picture.width, frame->w);
    ASSERT_EQ(picture.height, frame->h);
    // The loop below reads the surface as 32-bit ARGB values, which holds only for this format, so
    // another one must end the test here.
    ASSERT_EQ(frame->format->format, SDL_PIXELFORMAT_ARGB8888);
    int differing = 0;
    for (int y = 0; y < frame->h; ++y) {
        // Pitch counts bytes and may exceed four times the width, so each row start is found
        // through a byte pointer.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch);
        // Mismatches are summed so that a bad picture gives one failure with a count, not one for
        // each of about a million pixels.
        for (int x = 0; x < frame->w; ++x) differing += row[x] != picture.At(x, y);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(AtScreen(picture, 184, 683), _RED);
    EXPECT_EQ(AtScreen(picture, 584, 683), _BLUE);
    EXPECT_EQ(AtScreen(picture, 384, 200), _GREEN);
}

TEST_F(FrameCaptureTest, OneCameraOrTheWholeScreenAtAnySize) {
    const struct {
        const char* what;
        bool front, back;  // which cameras' passes are wanted; both for the whole screen
        int width, height;
        std::uint32_t left, right, elsewhere;
    } cases[] = {
        {"whole screen at half size", true, true, 384, 683, _RED, _BLUE, _GREEN},
        {"whole screen wider than the screen", true, true, 1000, 500, _RED, _BLUE, _GREEN},
        {"the back camera alone: its fill, without the front's box", false, true, 200, 300, _RED, _GREEN,
         _GREEN},
        {"the front camera alone: only its box, over nothing", true, false, 384, 683, _BLACK, _BLUE, _BLACK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Camera* camera = c.front && c.back ? nullptr : c.front ? _front : _back;
        ArgbPicture picture = FrameCapture::Capture(camera, c.width, c.height);
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, c.height);
        ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(c.width * c.height));
        // The box reaches from x = 84 to 284, and the last check below samples x = 74. Even at a
        // width of 200 these stay apart: the edge falls at 21.9 and the sample in pixel 19.
        EXPECT_EQ(AtScreen(picture, 184, 683), c.left);
        EXPECT_EQ(AtScreen(picture, 584, 683), c.right);
        EXPECT_EQ(AtScreen(picture, 384, 200), c.elsewhere);
        // The box's edges land where the size says: 100 px left of its centre is outside it.
        EXPECT_EQ(AtScreen(picture, 184 - 110, 683), c.elsewhere);
    }
}

TEST_F(FrameCaptureTest, CapturingLeavesTheScreenAlone) {
    _app.RenderFrame();
    SDL_Surface* frame = _app.Frame();
    const auto before = *reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(frame->pixels) + 683 * frame->pitch + 584 * 4);
    FrameCapture::Capture(_back, 100, 100);
    EXPECT_EQ(Screen::Width(), 768);
    EXPECT_EQ(Screen::Height(), 1366);
    // The same surface is read again with no RenderFrame in between, so a changed pixel could only
    // come from the capture.
    const auto after = *reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(frame->pixels) + 683 * frame->pitch + 584 * 4);
    EXPECT_EQ(after, before);
    // This shows that the sampled pixel really held the blue box; two equal blank pixels would
    // prove nothing.
    EXPECT_EQ(before, _BLUE);
}

}  // namespace
}  // namespace Engine
