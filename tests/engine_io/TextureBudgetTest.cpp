#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "tests/engine_io/TestSupport.h"

namespace Engine {
namespace {

// A 768 x 1366 frame: one pixel a unit, so a picture drawn at its own size needs no copy at
// another size, and each texture is its sprite's size.
class TextureBudget : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetAssetsDir(_folder.Path());
        _canvas = SceneManager::CreateScene("Budget").CreateRoot("Canvas");
        _canvas->isCanvas = true;
        Node* back = _canvas->CreateChild("Back");
        back->size = {768, 1366};
        back->AddComponent<Image>()->color = {0.1f, 0.3f, 0.6f, 1};
    }
    void TearDown() override { Resources::SetAssetsDir({}); }

    // A box of its own colour, `drawn` units a side, showing a picture `side` pixels a side.
    Node* AddPicture(const std::string& name, int side, float drawn, Vector3 at) {
        _folder.Write(name + ".svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(side) +
                          R"(" height=")" + std::to_string(side) +
                          R"("><rect width="50%" height="100%" fill="#e40"/><rect x="50%" )"
                          R"(width="50%" height="50%" fill="#4e0" fill-opacity="0.6"/></svg>)");
        Node* node = _canvas->CreateChild(name);
        node->localPosition = at;
        node->size = {drawn, drawn};
        node->AddComponent<Image>()->SetSprite(name);
        return node;
    }
    std::size_t Bytes() { return _app.GetRenderer().SpriteTextures().pixelBytes; }
    std::vector<unsigned char> Pixels() {
        SDL_Surface* frame = _app.Frame();
        const auto* bytes = static_cast<const unsigned char*>(frame->pixels);
        return {bytes, bytes + static_cast<std::size_t>(frame->pitch) * frame->h};
    }

    EngineIoTest::TempFolder _folder;
    HeadlessApp _app{768, 1366};
    Node* _canvas = nullptr;
};

constexpr std::size_t Square(std::size_t side) {
    return side * side * 4;
}

// Pictures still held by the scene but no longer shown go, those drawn longest ago first; what
// the frame drew stays even when it alone is over the budget.
TEST_F(TextureBudget, TheLeastRecentlyDrawnGoFirstAndTheFramesOwnStay) {
    Node* pictures[] = {AddPicture("A", 100, 100, {-200, 300, 0}), AddPicture("B", 60, 60, {0, 300, 0}),
                        AddPicture("C", 40, 40, {200, 300, 0}), AddPicture("D", 20, 20, {0, -300, 0})};
    _app.RenderFrame();
    ASSERT_EQ(Bytes(), Square(100) + Square(60) + Square(40) + Square(20));
    // A, B and C last drawn in frames 1, 2 and 3, D in every frame.
    for (Node* hidden : {pictures[0], pictures[1], pictures[2]}) {
        hidden->SetActive(false);
        _app.RenderFrame();
    }
    const struct {
        const char* name;
        std::size_t budget;
        std::size_t bytesLeft;
    } steps[] = {
        {"one byte short: the oldest goes", Square(100) + Square(60) + Square(40) + Square(20) - 1,
         Square(60) + Square(40) + Square(20)},
        {"room for the last two", Square(40) + Square(20), Square(40) + Square(20)},
        {"room for none: the drawn one stays", 1, Square(20)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        _app.GetRenderer().SetSpriteTextureBudget(step.budget);
        _app.RenderFrame();
        EXPECT_EQ(Bytes(), step.bytesLeft);
    }
}

// Within the budget the textures stay; past it, a picture whose textures went draws exactly as
// it did, at its own size and at a size it is copied to, and the picture a copy replaced goes.
TEST_F(TextureBudget, ADroppedPictureDrawsTheSameWhenItComesBack) {
    Node* own = AddPicture("Own", 90, 90, {-150, 200, 0});
    Node* sized = AddPicture("Sized", 64, 133.4f, {150, -200, 0});
    for (int frame = 0; frame < 3; ++frame) _app.RenderFrame();
    const std::vector<unsigned char> shown = Pixels();
    const std::size_t kept = Bytes();
    ASSERT_GT(kept, Square(90) + Square(64)) << "no copy at the drawn size";

    const struct {
        const char* name;
        std::size_t budget;
        std::size_t bytesHidden;
        std::size_t bytesBack;
    } cases[] = {{"screens' worth", 0, kept, kept}, {"room for none", 1, 0, kept - Square(64)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _app.GetRenderer().SetSpriteTextureBudget(c.budget);
        own->SetActive(false);
        sized->SetActive(false);
        _app.RenderFrame();
        EXPECT_EQ(Bytes(), c.bytesHidden);
        own->SetActive(true);
        sized->SetActive(true);
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            _app.RenderFrame();
            EXPECT_TRUE(Pixels() == shown) << "the picture draws differently";
        }
        EXPECT_EQ(Bytes(), c.bytesBack);
    }
}

}  // namespace
}  // namespace Engine
