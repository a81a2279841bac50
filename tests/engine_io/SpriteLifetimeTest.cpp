#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "tests/engine_io/TestSupport.h"

namespace Engine {
namespace {

// A plain box of vector art; at one pixel per unit (or less) it rasterises to this size.
std::string Box(int width, int height) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) + R"(" height=")" +
           std::to_string(height) + R"("><rect width="100%" height="100%" fill="#0a0"/></svg>)";
}

// A canvas of images, each at its sprite's size so it draws from the full-size texture.
std::string SceneOf(const std::vector<std::string>& images) {
    std::string children;
    for (const std::string& image : images) children += (children.empty() ? "" : ",") + image;
    return R"({"root": {"name": "Canvas", "children": [)" + children + "]}}";
}

std::string ImageNode(const std::string& name, const std::string& sprite, int size, bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") + R"(, "size": [)" +
           std::to_string(size) + "," + std::to_string(size) +
           R"(], "components": [{"type": "Image", "fields": {"sprite": ")" + sprite + R"("}}]})";
}

// The shared sprite, drawn in two frames running, gets a texture at its drawn size too: 40 units
// at 540 / 768 pixels a unit.
constexpr std::size_t _SHARED_AT_DRAWN_SIZE = 28u * 28u * 4u;

class SpriteLifetime : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetAssetsDir(_assets.Path());
        Resources::SetSpriteBudget(0);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) _warnings.emplace_back(line);
        });
        for (auto [name, size] :
             {std::pair{"Shared", 40}, {"First", 100}, {"Second", 20}, {"Popup", 60}, {"Overlay", 30}})
            _assets.Write(std::string("Art/") + name + ".svg", Box(size, size));
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Resources::SetSpriteBudget(Resources::DefaultSpriteBudgetBytes);
        Resources::SetAssetsDir({});
    }
    std::size_t TextureBytes() { return _app.GetRenderer().SpriteTextures().pixelBytes; }

    EngineIoTest::TempFolder _assets;
    std::vector<std::string> _warnings;
    HeadlessApp _app{540, 960};  // under a pixel per unit: vector art keeps its own size
};

TEST_F(SpriteLifetime, OnlySpritesNobodyHoldsAreReleased) {
    auto held = Resources::LoadSprite("Art/Shared");
    const std::uint64_t dropped = Resources::LoadSprite("Art/First")->Id();
    EXPECT_EQ(Resources::LoadSprite("Art/Nothing"), nullptr);

    EXPECT_EQ(Resources::ReleaseUnusedSprites(), 1u);
    EXPECT_EQ(Resources::CachedSprite("Art/Shared"), held);
    EXPECT_EQ(Resources::CachedSprite("Art/First"), nullptr);
    EXPECT_EQ(Resources::SpriteCache().sprites, 1u);
    EXPECT_EQ(Resources::SpriteCache().pixelBytes, 40u * 40u * 4u);
    // Asked for again, it is decoded again; a missing path stays known and is not reported twice.
    auto again = Resources::LoadSprite("Art/First");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->Id(), dropped);
    EXPECT_EQ(Resources::LoadSprite("Art/Nothing"), nullptr);
    EXPECT_EQ(_warnings.size(), 1u);
}

// The budget counts every sprite cached; the held ones always stay.
TEST_F(SpriteLifetime, TheBudgetKeepsTheUnusedSpritesAskedForLast) {
    auto held = Resources::LoadSprite("Art/Shared");
    for (const char* path : {"Art/Popup", "Art/First", "Art/Popup"}) Resources::LoadSprite(path);
    // Room for both unused ones, but not beside the held one.
    Resources::SetSpriteBudget((60u * 60u + 100u * 100u) * 4u);
    EXPECT_EQ(Resources::ReleaseUnusedSprites(), 1u);
    EXPECT_EQ(Resources::CachedSprite("Art/First"), nullptr);
    EXPECT_NE(Resources::CachedSprite("Art/Popup"), nullptr);
    EXPECT_NE(Resources::CachedSprite("Art/Shared"), nullptr);
}

// A scene asks ahead while it loads, before the release that ends the scene it replaces.
TEST_F(SpriteLifetime, SpritesAskedAheadOutliveOneReleaseUnlessAskedAgain) {
    Resources::PrefetchSprite("Art/First");
    Resources::PrefetchSprite("Art/Popup");
    Resources::ReleaseUnusedSprites();
    EXPECT_EQ(Resources::SpriteCache().ahead, 2u);

    Resources::PrefetchSprite("Art/Popup");  // the next scene wants it too
    Resources::ReleaseUnusedSprites();
    EXPECT_EQ(Resources::SpriteCache().ahead, 1u);
    auto popup = Resources::LoadSprite("Art/Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Pixels()->w, 60);
    EXPECT_EQ(Resources::SpriteCache().ahead, 0u);
}

// Whether the cache keeps what the scene that went showed or not, the renderer lets go of its
// textures; what the new scene shows, or holds for later, is not decoded again.
TEST_F(SpriteLifetime, ASceneThatGoesTakesItsTexturesWithItAndItsSpritesBeyondTheBudget) {
    _assets.Write("Scenes/One.json",
                  SceneOf({ImageNode("A", "Art/Shared", 40), ImageNode("B", "Art/First", 100),
                           ImageNode("C", "Art/Popup", 60)}));
    _assets.Write("Scenes/Two.json",
                  SceneOf({ImageNode("A", "Art/Shared", 40), ImageNode("B", "Art/Second", 20),
                           ImageNode("C", "Art/Popup", 60, false)}));
    const struct {
        const char* name;
        std::size_t budget;
        bool firstKept;
    } cases[] = {{"no budget", 0, false}, {"room for all", Resources::DefaultSpriteBudgetBytes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Resources::ClearCache();
        Resources::SetSpriteBudget(c.budget);
        _app.LoadScene("One");
        _app.RenderFrame();
        const std::uint64_t shared = Resources::CachedSprite("Art/Shared")->Id();
        const std::uint64_t popup = Resources::CachedSprite("Art/Popup")->Id();
        EXPECT_EQ(TextureBytes(), (40u * 40u + 100u * 100u + 60u * 60u) * 4u);

        _app.LoadScene("Two");
        _app.RenderFrame();
        EXPECT_EQ(TextureBytes(), (40u * 40u + 20u * 20u + 60u * 60u) * 4u + _SHARED_AT_DRAWN_SIZE);
        EXPECT_EQ(Resources::SpriteCache().pixelBytes,
                  (40u * 40u + 20u * 20u + 60u * 60u + (c.firstKept ? 100u * 100u : 0u)) * 4u);
        ASSERT_NE(Resources::CachedSprite("Art/Shared"), nullptr);
        EXPECT_EQ(Resources::CachedSprite("Art/Shared")->Id(), shared);
        ASSERT_NE(Resources::CachedSprite("Art/Popup"), nullptr);  // held by its hidden image
        EXPECT_EQ(Resources::CachedSprite("Art/Popup")->Id(), popup);
    }
}

TEST_F(SpriteLifetime, AnUnloadedOverlayTakesItsSpritesWithIt) {
    _assets.Write("Scenes/Base.json", SceneOf({ImageNode("A", "Art/Shared", 40)}));
    _assets.Write("Scenes/Over.json",
                  SceneOf({ImageNode("A", "Art/Shared", 40), ImageNode("B", "Art/Overlay", 30)}));
    _app.LoadScene("Base");
    SceneManager::LoadScene("Over", LoadSceneMode::Additive);
    _app.RenderFrame();
    EXPECT_EQ(TextureBytes(), (40u * 40u + 30u * 30u) * 4u);

    ASSERT_TRUE(SceneManager::UnloadScene("Over"));
    _app.RenderFrame();
    EXPECT_EQ(Resources::CachedSprite("Art/Overlay"), nullptr);
    EXPECT_NE(Resources::CachedSprite("Art/Shared"), nullptr);
    EXPECT_EQ(TextureBytes(), 40u * 40u * 4u + _SHARED_AT_DRAWN_SIZE);
}

// Drawing never decodes: a shown image has its sprite before any frame is drawn, and a hidden
// one decodes nothing until it is shown.
TEST_F(SpriteLifetime, AShownImageHasItsSpriteBeforeAnyFrameIsDrawn) {
    _assets.Write("Scenes/Shown.json",
                  SceneOf({ImageNode("Bound", "Art/First", 100), ImageNode("Hidden", "Art/Popup", 60, false),
                           ImageNode("Given", "Art/Shared", 40)}));
    const struct {
        const char* name;
        std::function<void()> show;
        const char* sprite;
        bool decodedByTheLoad;
    } cases[] = {
        {"bound in the layout", [] {}, "Art/First", true},
        {"shown after being hidden", [this] { _app.FindNode("Canvas/Hidden")->SetActive(true); }, "Art/Popup",
         false},
        {"given by path",
         [this] { _app.FindNode("Canvas/Given")->GetComponent<Image>()->SetSprite("Art/Second"); },
         "Art/Second", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Resources::ClearCache();
        _app.LoadScene("Shown");
        EXPECT_EQ(Resources::CachedSprite(c.sprite) != nullptr, c.decodedByTheLoad);
        c.show();
        EXPECT_NE(Resources::CachedSprite(c.sprite), nullptr);
    }
}

}  // namespace
}  // namespace Engine
