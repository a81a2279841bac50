#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/display/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "tests/engine_io/TestSupport.h"

namespace Engine {
namespace {

using EngineIoTest::PixelAt;
using EngineIoTest::Rgba;

// A 540 x 960 frame: 540 / 768 pixels per unit.
class HeadlessRender : public testing::Test {
protected:
    void SetUp() override {
        _canvas = SceneManager::CreateScene("Render").CreateRoot("Canvas");
        _canvas->isCanvas = true;
    }
    Image* AddBox(Node* parent, const char* name, Vector3 position, Vector2 size, Color color) {
        Node* node = parent->CreateChild(name);
        node->localPosition = position;
        node->size = size;
        auto* image = node->AddComponent<Image>();
        image->color = color;
        return image;
    }
    Rgba At(Vector2 canvasPoint) {
        Vector2 p = Canvas::CanvasToScreenPoint(canvasPoint);
        return PixelAt(_app.Frame(), static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Vector2 Centre() const { return {384, Canvas::Size().y / 2}; }
    // A picture of three stripes, one half see-through, as "Stripes", over a green back.
    void UseStripesOverGreen() {
        Resources::SetAssetsDir(_folder.Path());
        _folder.Write("Stripes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="70">)"
                                     R"(<rect width="30" height="70" fill="#f80"/><rect x="30" width="30" )"
                                     R"(height="35" fill="#08f" fill-opacity="0.5"/><rect x="60" y="20" )"
                                     R"(width="30" height="50" fill="#fff"/></svg>)");
        AddBox(_canvas, "Back", {0, 0, 0}, {768, 1366}, {0.2f, 0.6f, 0.2f, 1});
    }
    // The frame's pixels, row after row, without the rows' padding.
    std::vector<std::uint32_t> FramePixels() {
        SDL_Surface* frame = _app.Frame();
        std::vector<std::uint32_t> all(static_cast<std::size_t>(frame->w) * frame->h);
        for (int y = 0; y < frame->h; ++y)
            std::memcpy(&all[static_cast<std::size_t>(y) * frame->w],
                        static_cast<const unsigned char*>(frame->pixels) + y * frame->pitch,
                        static_cast<std::size_t>(frame->w) * 4);
        return all;
    }

    EngineIoTest::TempFolder _folder;
    HeadlessApp _app{540, 960};
    Node* _canvas = nullptr;
};

TEST_F(HeadlessRender, PngHasTheScreenSizeAndTheImage) {
    AddBox(_canvas, "Red", {0, 0, 0}, {200, 100}, {1, 0, 0, 1});
    auto file = _folder.Path() / "frame.png";
    ASSERT_TRUE(_app.Render(file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    EXPECT_EQ(rgba->w, 540);
    EXPECT_EQ(rgba->h, 960);
    Rgba inside = PixelAt(rgba, 270, 480);
    Rgba outside = PixelAt(rgba, 270, 480 - 60);  // 60 px is about 85 units above the centre
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(outside.r, 0);
    SDL_FreeSurface(rgba);
    EXPECT_FALSE(_app.Render(_folder.Path() / "no-such-folder" / "frame.png"));
}

TEST_F(HeadlessRender, DrawOrderGroupsMasksAndInactiveNodes) {
    AddBox(_canvas, "Back", {0, 0, 0}, {400, 400}, {0, 0, 1, 1});
    AddBox(_canvas, "Front", {100, 0, 0}, {100, 100}, {0, 1, 0, 1});
    Image* half = AddBox(_canvas, "Half", {-100, 0, 0}, {100, 100}, {1, 1, 1, 1});
    auto* group = half->GetNode()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Image* hidden = AddBox(_canvas, "Hidden", {0, 100, 0}, {50, 50}, {1, 0, 0, 1});
    hidden->GetNode()->SetActive(false);
    // A mask 40 units tall: its child, 100 tall, shows only inside it.
    Image* mask = AddBox(_canvas, "Mask", {0, -150, 0}, {100, 40}, {0, 0, 0, 0});
    mask->GetNode()->AddComponent<RectMask>();
    AddBox(mask->GetNode(), "Masked", {0, 0, 0}, {100, 100}, {1, 1, 0, 1});
    // A sprite path with nothing behind it draws nothing (not a solid block).
    AddBox(_canvas, "Missing", {0, 0, 0}, {768, 1366}, {1, 0, 0, 1})->SetSprite("No/Such/Sprite");
    _app.RenderFrame();

    Vector2 c = Centre();
    Rgba front = At(c + Vector2{100, 0});
    EXPECT_EQ(front.g, 255);
    EXPECT_EQ(front.b, 0);
    Rgba blended = At(c + Vector2{-100, 0});  // white at 0.5 over blue
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.b, 255, 3);
    EXPECT_EQ(At(c + Vector2{0, 100}).r, 0);  // inactive: the blue back shows
    EXPECT_EQ(At(c + Vector2{0, -150}).r, 255);
    EXPECT_EQ(At(c + Vector2{0, -150 + 35}).r, 0);  // outside the mask
}

// Opaque pictures are drawn without blending: only while nothing makes them see-through.
TEST_F(HeadlessRender, OpaqueSpritesStillFadeAndSeeThroughSpritesBlend) {
    Resources::SetAssetsDir(_folder.Path());
    _folder.Write("Solid.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                               R"(<rect width="100" height="100" fill="#fff"/></svg>)");
    // The left half is transparent.
    _folder.Write("HalfEmpty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                   R"(<rect x="50" width="50" height="100" fill="#fff"/></svg>)");
    const struct {
        const char* name;
        const char* sprite;
        float tintAlpha;
        float groupAlpha;  // 1: no group
        int red;           // left quarter of the box, white over blue
    } cases[] = {
        {"opaque", "Solid", 1, 1, 255},
        {"opaque, faded tint", "Solid", 0.5f, 1, 128},
        {"opaque, faded group", "Solid", 1, 0.5f, 128},
        {"transparent part", "HalfEmpty", 1, 1, 0},
    };
    AddBox(_canvas, "Back", {0, 0, 0}, {768, 1366}, {0, 0, 1, 1});
    Node* row = _canvas->CreateChild("Row");
    float x = -300;
    for (const auto& c : cases) {
        Node* holder = row->CreateChild(c.name);
        holder->localPosition = {x, 0, 0};
        holder->size = {140, 140};
        if (c.groupAlpha < 1) holder->AddComponent<CanvasGroup>()->alpha = c.groupAlpha;
        AddBox(holder, "Picture", {0, 0, 0}, {140, 140}, {1, 1, 1, c.tintAlpha})->SetSprite(c.sprite);
        x += 200;
    }
    _app.RenderFrame();
    x = -300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rgba left = At(Centre() + Vector2{x - 35, 0});
        EXPECT_NEAR(left.r, c.red, 3);
        EXPECT_NEAR(left.b, 255, 3);
        EXPECT_EQ(At(Centre() + Vector2{x + 35, 0}).r, c.red == 0 ? 255 : left.r);
        x += 200;
    }
    Resources::SetAssetsDir({});
}

// A picture drawn at one size frame after frame gets a texture of that size on the software
// renderer; it must show exactly what stretching its picture every frame showed.
TEST_F(HeadlessRender, APictureKeptAtItsDrawnSizeLooksTheSameAsStretched) {
    UseStripesOverGreen();
    const struct {
        Vector3 at;
        Vector2 size;
        Color tint;
    } boxes[] = {
        {{-250.3f, 400.6f, 0}, {171.3f, 97.7f}, {1, 1, 1, 1}},
        {{0, 0, 0}, {333, 251}, {1, 0.5f, 0.5f, 0.7f}},
        {{200.2f, -300.1f, 0}, {41.5f, 30.2f}, {1, 1, 1, 0.5f}},
        {{380, -500, 0}, {200, 150}, {1, 1, 1, 1}},  // past the canvas's edge: clipped
    };
    for (const auto& box : boxes)
        AddBox(_canvas, "Stripes", box.at, box.size, box.tint)->SetSprite("Stripes");
    _app.RenderFrame();
    const std::vector<std::uint32_t> stretched = FramePixels();
    const std::size_t texturesBefore = _app.GetRenderer().SpriteTextures().textures;
    for (int frame = 2; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        _app.RenderFrame();
        EXPECT_TRUE(FramePixels() == stretched) << "the frame differs from the first one";
    }
    EXPECT_GT(_app.GetRenderer().SpriteTextures().textures, texturesBefore) << "no picture kept at its size";
    Resources::SetAssetsDir({});
}

// The software renderer draws turned pictures itself; it must draw SDL's pixels. With its
// viewport moved by a pixel it leaves them to SDL, which then draws the same frame a pixel over.
// Once no turned picture has been drawn for a while, the texture they are drawn in goes.
TEST_F(HeadlessRender, TurnedPicturesLookAsSdlDrawsThemAndTheirTextureGoesWhenUnused) {
    UseStripesOverGreen();
    const struct {
        Vector3 at;
        Vector2 size;
        float degrees;
        Color tint;
    } turned[] = {
        {{-200.3f, 300.6f, 0}, {300, 230}, 30, {1, 1, 1, 1}},
        {{100, -100, 0}, {420, 330}, 45, {1, 0.5f, 0.5f, 0.6f}},
        {{250, 400, 0}, {41, 31}, 200, {1, 1, 1, 1}},     // a halved level of the picture
        {{-380, -600, 0}, {300, 300}, 77, {1, 1, 1, 1}},  // past the canvas's edge
    };
    Node* group = _canvas->CreateChild("Turned");
    for (const auto& t : turned) {
        Image* image = AddBox(group, "Stripes", t.at, t.size, t.tint);
        image->SetSprite("Stripes");
        image->GetNode()->localRotation = t.degrees;
    }
    Renderer& renderer = _app.GetRenderer();
    _app.RenderFrame();
    const std::vector<std::uint32_t> own = FramePixels();
    EXPECT_EQ(renderer.TurnedDrawTexture().textures, 1u) << "the turned pictures were left to SDL";

    const SDL_Rect moved{1, 1, 539, 959};
    SDL_RenderSetViewport(renderer.Sdl(), &moved);
    _app.RenderFrame();
    const std::vector<std::uint32_t> sdls = FramePixels();
    SDL_RenderSetViewport(renderer.Sdl(), nullptr);
    int differing = 0;
    for (int y = 1; y < 960; ++y)
        for (int x = 1; x < 540; ++x) differing += own[(y - 1) * 540 + (x - 1)] != sdls[y * 540 + x];
    EXPECT_EQ(differing, 0) << "pixels unlike SDL's";

    group->SetActive(false);
    for (int frame = 0; frame < 250; ++frame) _app.RenderFrame();
    EXPECT_EQ(renderer.TurnedDrawTexture().textures, 0u) << "kept with nothing turned to draw";
    group->SetActive(true);
    _app.RenderFrame();
    EXPECT_TRUE(FramePixels() == own) << "drawn otherwise in a new texture";
    Resources::SetAssetsDir({});
}

// The nine cells of a stretched sprite meet without a seam, wherever the sprite lands between
// pixels: a white panel over blue stays white all through.
TEST_F(HeadlessRender, NineSliceCellsMeetWithoutASeam) {
    Resources::SetAssetsDir(_folder.Path());
    _folder.Write("Panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">)"
                               R"(<rect width="60" height="60" fill="#fff"/></svg>)");
    AddBox(_canvas, "Back", {0, 0, 0}, {768, 1366}, {0, 0, 1, 1});
    const Vector3 positions[] = {{-200.3f, 300.7f, 0}, {13.45f, 0.2f, 0}, {150.8f, -311.1f, 0}};
    for (const Vector3& at : positions) {
        Image* panel = AddBox(_canvas, "Panel", at, {171.3f, 97.7f}, {1, 1, 1, 1});
        panel->SetSprite("Panel");
        panel->border = {20, 20, 20, 20};
    }
    _app.RenderFrame();
    for (const Vector3& at : positions) {
        SCOPED_TRACE(at.x);
        // Every pixel two pixels inside the panel's edge.
        const Vector2 low = Canvas::CanvasToScreenPoint(Centre() + Vector2{at.x - 85, at.y - 48});
        const Vector2 high = Canvas::CanvasToScreenPoint(Centre() + Vector2{at.x + 85, at.y + 48});
        int blue = 0;
        for (int y = static_cast<int>(std::min(low.y, high.y)) + 2;
             y < static_cast<int>(std::max(low.y, high.y)) - 2; ++y)
            for (int x = static_cast<int>(low.x) + 2; x < static_cast<int>(high.x) - 2; ++x)
                if (PixelAt(_app.Frame(), x, y).r < 250) ++blue;
        EXPECT_EQ(blue, 0) << "pixels of the blue back showing through the panel";
    }
    Resources::SetAssetsDir({});
}

TEST(HeadlessRenderWide, LandscapeScreensGetBlackBars) {
    HeadlessApp wide(960, 540);
    Node* canvas = SceneManager::CreateScene("Wide").CreateRoot("Canvas");
    canvas->isCanvas = true;
    Node* full = canvas->CreateChild("Full");
    full->anchorMin = {0, 0};
    full->anchorMax = {1, 1};
    full->size = {0, 0};
    full->AddComponent<Image>();
    wide.RenderFrame();
    EXPECT_EQ(PixelAt(wide.Frame(), 480, 270).r, 255);
    EXPECT_EQ(PixelAt(wide.Frame(), 10, 270).r, 0);
    EXPECT_EQ(PixelAt(wide.Frame(), 950, 270).r, 0);
}

TEST_F(HeadlessRender, LabelDrawsItsText) {
    Node* node = _canvas->CreateChild("Title");
    node->size = {600, 200};
    auto* label = node->AddComponent<Label>();
    label->SetText("BLACKJACK");
    label->style.fontSize = 80;
    label->style.bold = true;
    _app.RenderFrame();
    // Some pixels along the middle row of the label are lit, and none far outside it.
    Vector2 c = Canvas::CanvasToScreenPoint(Centre());
    int lit = 0;
    for (int x = 0; x < 540; ++x) lit += PixelAt(_app.Frame(), x, static_cast<int>(c.y)).r > 128;
    EXPECT_GT(lit, 20);
    int litAbove = 0;
    for (int x = 0; x < 540; ++x) litAbove += PixelAt(_app.Frame(), x, static_cast<int>(c.y) - 100).r > 0;
    EXPECT_EQ(litAbove, 0);
}

}  // namespace
}  // namespace Engine
