/*
 * Checks that a frame's signature stays equal while the picture is the same and differs once
 * something visible changes. Sign builds the draw order from the live scene and runs the draw pass
 * with a FrameSignature as its target, so what is signed is what would be drawn. The tests alter
 * one property at a time through the fixture's node and component pointers and compare the result
 * with the signature of the untouched scene.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/backend/Application.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

// Each call makes a new surface and sprite with the same name and size. Telling _first from
// _second therefore takes more than comparing those two values.
std::shared_ptr<Sprite> MakeSprite() {
    return std::make_shared<Sprite>(
        "Art/Square", SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888), Vector2{4, 4});
}

// A small scene of each kind of graphic, and what a window would compare from one frame to the next.
class FrameSignatureTest : public testing::Test {
protected:
    // The loop is reset before and after each test, so the draw order holds only the scene built
    // here.
    void SetUp() override {
        FrameLoop::Reset();
        Node* canvas = SceneManager::CreateScene("Signed").CreateRoot("Canvas");
        canvas->isCanvas = true;
        _group = canvas->CreateChild("Group");
        _group->AddComponent<CanvasGroup>();
        _box = _group->CreateChild("Box");
        _box->size = {200, 100};
        _image = _box->AddComponent<Image>();
        _image->SetSprite(_first);
        _label = _group->CreateChild("Label")->AddComponent<Label>();
        _label->GetNode()->size = {300, 80};
        _label->SetText("1,000");
    }
    void TearDown() override { FrameLoop::Reset(); }

    // The order and the signature are new on each call, so equal values come from the scene and
    // not from leftover state. Begin must come before the draw pass, and Value is read after it.
    std::uint64_t Sign(int width = 540, int height = 960) {
        DrawOrder order;
        Application::BuildDrawOrder(order);
        FrameSignature signature;
        signature.Begin(width, height);
        DrawPass::Draw(signature, order);
        return signature.Value();
    }

    std::shared_ptr<Sprite> _first = MakeSprite();
    std::shared_ptr<Sprite> _second = MakeSprite();
    Node* _group = nullptr;
    Node* _box = nullptr;
    Image* _image = nullptr;
    Label* _label = nullptr;
};

TEST_F(FrameSignatureTest, TheSamePictureSignsTheSameAndAnyChangeOtherwise) {
    const std::uint64_t still = Sign();
    EXPECT_EQ(Sign(), still);

    // Every undo must restore the exact starting value, since the next case is compared with the
    // same `still`. Steps such as 0.5 are exact in binary floating point, so adding and
    // subtracting them leaves no rounding error. The mask is only disabled, not removed, which
    // also requires a disabled mask to sign like none at all.
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    } cases[] = {
        {"moved", [&] { _box->localPosition.x += 0.5f; }, [&] { _box->localPosition.x -= 0.5f; }},
        {"resized", [&] { _box->size.x = 201; }, [&] { _box->size.x = 200; }},
        {"scaled",
         [&] {
             _box->localScale = {1.1f, 1.1f, 1};
         },
         [&] {
             _box->localScale = {1, 1, 1};
         }},
        {"tinted", [&] { _image->color.g = 0.5f; }, [&] { _image->color.g = 1; }},
        {"another sprite", [&] { _image->SetSprite(_second); }, [&] { _image->SetSprite(_first); }},
        {"faded", [&] { _group->GetComponent<CanvasGroup>()->alpha = 0.9f; },
         [&] { _group->GetComponent<CanvasGroup>()->alpha = 1; }},
        {"hidden", [&] { _box->SetActive(false); }, [&] { _box->SetActive(true); }},
        {"new text", [&] { _label->SetText("1,001"); }, [&] { _label->SetText("1,000"); }},
        {"a larger font", [&] { _label->style.fontSize += 1; }, [&] { _label->style.fontSize -= 1; }},
        {"bold", [&] { _label->style.bold = true; }, [&] { _label->style.bold = false; }},
        {"clipped", [&] { _group->AddComponent<RectMask>(); },
         [&] { _group->GetComponent<RectMask>()->SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_NE(Sign(), still);
        // Going back to the first signature shows that the value depends on the current scene and
        // not on the changes made on the way.
        c.undo();
        EXPECT_EQ(Sign(), still);
    }
}

TEST_F(FrameSignatureTest, AnotherScreenSizeSignsOtherwise) {
    // The first pair keeps the aspect ratio and the second keeps the pixel count, so neither of
    // these alone is enough to sign. The size reaches the signature only through Begin.
    EXPECT_NE(Sign(540, 960), Sign(1080, 1920));
    EXPECT_NE(Sign(540, 960), Sign(960, 540));
}

}  // namespace
}  // namespace Engine
