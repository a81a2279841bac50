/*
 * Drives the static Resources loaders against a temporary folder: a test writes small files there,
 * loads them by a path without extension, and compares the result and the warnings caught by a log
 * sink. The screen size decides how many pixels an SVG is rasterised to, while its size in units
 * stays the same. SvgDeclaredSize is checked by itself on short documents and then against
 * SDL_image's decoder on the committed art. Screen size, assets folder, log sink and path resolver
 * are process-wide state, so the fixtures set them before a test and put them back after it.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteSheet.h"
#include "engine/resources/SvgDeclaredSize.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "tests/engine_io/TestSupport.h"

namespace Engine {
namespace {

constexpr const char* _SQUARE_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" fill="#f00"/></svg>)";

// GoogleTest builds a new fixture object for each test, so _warnings starts empty and _assets is a
// new folder.
class ResourcesByPath : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(768, 1366);  // one pixel per unit: SVGs rasterise at their own size
        Resources::SetAssetsDir(_assets.Path());
        // The lambda holds this, so TearDown must remove the sink before the fixture object is
        // destroyed.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) _warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Resources::SetAssetsDir({});
        Screen::SetSize(1080, 1920);
    }
    EngineIoTest::TempFolder _assets;
    std::vector<std::string> _warnings;
};

// Three loads give two warnings: the repeated sprite path is reported once, and the clip path has
// a report of its own.
TEST_F(ResourcesByPath, MissingPathGivesNoneAndOneWarning) {
    EXPECT_EQ(Resources::LoadSprite("MainGame/Card/Nothing"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("MainGame/Card/Nothing"), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("Sound/SFX/Nothing"), nullptr);
    ASSERT_EQ(_warnings.size(), 2u);
    EXPECT_NE(_warnings[0].find("\"MainGame/Card/Nothing\""), std::string::npos) << _warnings[0];
    EXPECT_EQ(Resources::LoadSprite(""), nullptr);
}

// Two files share the stem, and the PNG holds no picture. Taking it could not give 40 x 30, and a
// try at decoding it would show up in _warnings.
TEST_F(ResourcesByPath, SvgBeforePngAndNativeSize) {
    _assets.Write("Card/Heart.svg", _SQUARE_SVG);
    _assets.Write("Card/Heart.png", "not a picture: the SVG must win");
    auto sprite = Resources::LoadSprite("Card/Heart");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Path(), "Card/Heart");
    EXPECT_FLOAT_EQ(sprite->NativeSize().x, 40);
    EXPECT_FLOAT_EQ(sprite->NativeSize().y, 30);
    EXPECT_EQ(Resources::LoadSprite("Card/Heart"), sprite);  // cached by path
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(ResourcesByPath, LargeScreensRasteriseVectorArtFiner) {
    _assets.Write("Big.svg", _SQUARE_SVG);
    Screen::SetSize(1536, 2732);  // two pixels per unit
    auto sprite = Resources::LoadSprite("Big");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->NativeSize().x, 40);  // the size in units does not change
    EXPECT_EQ(sprite->Pixels()->w, 80);
}

// Sized from the declaration where it is plain, by the decoder otherwise: the same either way.
TEST_F(ResourcesByPath, VectorArtKeepsTheDecodersSizesOnLargeScreens) {
    // nativeWidth is in units, rounded up to a whole number. Two centimetres are 75.6 pixels at 96
    // per inch, so 76 units and 152 pixels. The bare view box of 33.5 gives 34 units, but its
    // picture is 67 pixels wide and not 68, as the height limits the scale to 40 / 20 = 2.
    const struct {
        const char* name;
        const char* root;  // the <svg> start tag
        float nativeWidth;
        int pixelWidth;  // at two pixels per unit
    } cases[] = {
        {"Centimetres", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2cm" height="1cm">)", 76, 152},
        // The decoder keeps the aspect: 33.5 x 20 into 68 x 40 scales by 2.
        {"ViewBoxOnly", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 33.5 20">)", 34, 67},
        {"Nothing", R"(<svg xmlns="http://www.w3.org/2000/svg">)", 40, 80},  // the bounds of what is drawn
    };
    Screen::SetSize(1536, 2732);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Completes the document with a 40 x 30 rectangle. In the case named Nothing it is the
        // sole source of a size; in the other two the root decides, so 40 must not come out.
        _assets.Write(std::string(c.name) + ".svg",
                      std::string(c.root) + R"(<rect width="40" height="30"/></svg>)");
        auto sprite = Resources::LoadSprite(c.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->NativeSize().x, c.nativeWidth);
        EXPECT_EQ(sprite->Pixels()->w, c.pixelWidth);
    }
}

// The answer is a size, or nullopt when the declaration is not plain enough to rely on. Fractions
// round up, 40.2 to 41 and 29.5 to 30. width and height win over the view box, and a missing
// height is taken from it unscaled: width 10 with a 100 x 200 box gives 10 x 200. A percentage
// gives nullopt even with a view box beside it.
TEST(SvgDeclaredSize, ReadsTheRootElementOnly) {
    // The view box's first two numbers are its origin and do not count: -5,-5, 66,100 is 66 x 100.
    // In the unterminated case the quote after 40 is missing, so the width's value runs on into
    // the next attribute and is no number.
    const struct {
        const char* name;
        const char* document;
        std::optional<Vector2> size;
    } cases[] = {
        {"plain", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)", Vector2{40, 30}},
        {"pixels", R"(<svg width="40px" height=" 30px ">)", Vector2{40, 30}},
        {"fractions round up", R"(<svg width="40.2" height="29.5">)", Vector2{41, 30}},
        {"single quotes, prolog", "<?xml version='1.0'?>\n<svg\n  width='12'\theight='8'/>", Vector2{12, 8}},
        {"view box", R"(<svg viewBox="0 0 66 100">)", Vector2{66, 100}},
        {"view box with commas", R"(<svg viewBox="-5,-5, 66,100">)", Vector2{66, 100}},
        {"attributes before the view box", R"(<svg width="10" height="20" viewBox="0 0 100 200">)",
         Vector2{10, 20}},
        {"height from the view box", R"(<svg width="10" viewBox="0 0 100 200">)", Vector2{10, 200}},
        {"percent", R"(<svg width="100%" height="100%" viewBox="0 0 5 5">)", std::nullopt},
        {"other unit", R"(<svg width="2cm" height="1cm">)", std::nullopt},
        {"zero", R"(<svg width="0" height="30">)", std::nullopt},
        {"nothing declared", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)",
         std::nullopt},
        {"another element's sizes", R"(<svgx width="5" height="5"><rect width="5" height="5"/>)",
         std::nullopt},
        {"unterminated", R"(<svg width="40 height="30>)", std::nullopt},
        {"not svg", "PNG\x89", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Vector2> size = SvgDeclaredSize(c.document);
        // Both must agree on having a size before c.size is dereferenced; an expect would go on
        // and could read an empty optional.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_FLOAT_EQ(size->x, c.size->x);
            EXPECT_FLOAT_EQ(size->y, c.size->y);
        }
    }
}

// The declared size stands in for the decoder's own: for the game's art they must agree.
TEST(SvgDeclaredSize, AgreesWithTheDecoderOnEveryCommittedPicture) {
    // Pictures found and pictures compared are counted apart, so that an empty folder or a parser
    // that declines everything cannot pass.
    int declared = 0;
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BJ_ASSETS_DIR)) {
        if (entry.path().extension() != ".svg") continue;
        ++pictures;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::optional<Vector2> size = SvgDeclaredSize(document);
        if (!size) continue;
        ++declared;
        SDL_Surface* natural = IMG_Load(entry.path().c_str());
        ASSERT_NE(natural, nullptr) << IMG_GetError();
        EXPECT_EQ(static_cast<int>(size->x), natural->w);
        EXPECT_EQ(static_cast<int>(size->y), natural->h);
        SDL_FreeSurface(natural);
    }
    // Art without a plain declared size is sized by the decoder; the comparison needs enough that has one.
    EXPECT_GT(pictures, 10);
    EXPECT_GT(declared, 10);
}

TEST_F(ResourcesByPath, UndecodableSpriteIsNoneAndLogged) {
    _assets.Write("Broken.png", "not a picture");
    EXPECT_EQ(Resources::LoadSprite("Broken"), nullptr);
    EXPECT_EQ(_warnings.size(), 1u);
}

// Art decoded ahead on a worker is what a plain load gives, sized for the screen of the moment
// it was asked for; failures are reported once, by the thread that loads the sprite.
TEST_F(ResourcesByPath, PrefetchedSpritesLoadAsTheyWouldWithout) {
    _assets.Write("Fine.svg", _SQUARE_SVG);
    _assets.Write("Broken.svg", "");
    _assets.Write("Photo.png", "not a picture either");
    std::vector<std::thread::id> loggedOn;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level < LogLevel::Warning) return;
        _warnings.emplace_back(line);
        loggedOn.push_back(std::this_thread::get_id());
    });
    Screen::SetSize(1536, 2732);  // two pixels per unit
    for (const char* path : {"Fine", "Broken", "Photo", "Nothing"}) Resources::PrefetchSprite(path);
    Resources::PrefetchSprite("Fine");  // asked twice: decoded once
    // The screen shrinks between asking and loading. A plain load would now give 40 pixels, so the
    // 80 found below shows that the prefetched picture is the one used.
    Screen::SetSize(768, 1366);
    auto fine = Resources::LoadSprite("Fine");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->Path(), "Fine");
    EXPECT_FLOAT_EQ(fine->NativeSize().x, 40);
    EXPECT_EQ(fine->Pixels()->w, 80);
    EXPECT_EQ(Resources::LoadSprite("Fine"), fine);
    EXPECT_EQ(Resources::LoadSprite("Broken"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Photo"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Nothing"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Broken"), nullptr);
    ASSERT_EQ(_warnings.size(), 3u);
    // Broken was loaded first and Nothing last, hence indices 0 and 2. The second load of Broken
    // adds no message, so three failing paths give three warnings.
    EXPECT_NE(_warnings[0].find("Broken.svg"), std::string::npos) << _warnings[0];
    EXPECT_NE(_warnings[2].find("\"Nothing\""), std::string::npos) << _warnings[2];
    for (auto thread : loggedOn) EXPECT_EQ(thread, std::this_thread::get_id());
}

// A decode still running when the assets folder changes must not stand in for the new folder's art.
TEST_F(ResourcesByPath, ChangingTheAssetsFolderForgetsPrefetchedSprites) {
    _assets.Write("Card.svg", _SQUARE_SVG);
    Resources::PrefetchSprite("Card");
    EngineIoTest::TempFolder other;
    other.Write(
        "Card.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="30"><rect width="12" height="30"/></svg>)");
    // Switches at once, without waiting for the worker. The two files share a path and differ in
    // width, 40 against 12, which tells which one was loaded.
    Resources::SetAssetsDir(other.Path());
    auto card = Resources::LoadSprite("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->NativeSize().x, 12);
}

// The ogg contents are plain text, yet a clip comes back: LoadAudioClip picks a file and does not
// reject one that cannot be decoded. Sound/Click has both files and takes the .wav.
TEST_F(ResourcesByPath, ClipsTryWavThenOgg) {
    _assets.Write("Sound/Music.ogg", "ogg data");
    _assets.Write("Sound/Click.wav", EngineIoTest::SilentWav(0.1));
    _assets.Write("Sound/Click.ogg", "ogg data");
    auto music = Resources::LoadAudioClip("Sound/Music");
    auto click = Resources::LoadAudioClip("Sound/Click");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(music->File().extension(), ".ogg");
    EXPECT_EQ(click->File().extension(), ".wav");
    EXPECT_EQ(click->Path(), "Sound/Click");
}

// The sheet covers the files directly inside the folder: Star once although it has two files, no
// entry for the text file, and nothing from Inner.
TEST_F(ResourcesByPath, SpriteSheetIsTheFoldersSpritesByStem) {
    _assets.Write("Icons/Star.svg", _SQUARE_SVG);
    _assets.Write("Icons/Star.png", "not a picture: the SVG must win");
    _assets.Write(
        "Icons/Ring.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle r="4" cx="4" cy="4"/></svg>)");
    _assets.Write("Icons/Notes.txt", "not a sprite");
    _assets.Write("Icons/Inner/Deep.svg", _SQUARE_SVG);
    auto sheet = Resources::LoadSpriteSheet("Icons");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Path(), "Icons");
    std::vector<std::string> names;
    for (auto& [name, sprite] : sheet->Sprites()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ring", "Star"}));
    ASSERT_NE(sheet->Find("Star"), nullptr);
    EXPECT_FLOAT_EQ(sheet->Find("Star")->NativeSize().x, 40);
    EXPECT_EQ(sheet->Find("Star"), Resources::LoadSprite("Icons/Star"));  // the sprites of the cache
    EXPECT_EQ(sheet->Find("Deep"), nullptr);
    // The whole list is compared, so the text file and the subfolder must be passed over without a
    // message.
    EXPECT_EQ(_warnings,
              std::vector<std::string>{
                  "Resources: sprite sheet \"Icons\" has more than one file of \"Star\"; the .svg is used"});
}

TEST_F(ResourcesByPath, SpriteSheetOfNoFolderIsNoneAndOneWarning) {
    _assets.Write("Single.svg", _SQUARE_SVG);
    EXPECT_EQ(Resources::FindFolder("Single.svg"), std::nullopt);  // a file is no folder
    EXPECT_EQ(Resources::FindFolder("Nowhere"), std::nullopt);
    EXPECT_TRUE(_warnings.empty());  // finding reports nothing
    EXPECT_EQ(Resources::LoadSpriteSheet("Nowhere"), nullptr);
    EXPECT_EQ(Resources::LoadSpriteSheet("Nowhere"), nullptr);
    EXPECT_EQ(_warnings, std::vector<std::string>{"Resources: no sprite sheet at \"Nowhere\""});
}

class TemplatesByPath : public ResourcesByPath {
protected:
    void SetUp() override {
        ResourcesByPath::SetUp();
        FrameLoop::Reset();
        SceneLoader::SetPathResolver([this](std::string_view p) { return _assets.Path() / p; });
    }
    void TearDown() override {
        FrameLoop::Reset();
        SceneLoader::SetPathResolver({});
        ResourcesByPath::TearDown();
    }
    // Writes or overwrites one template: a 120 x 40 root whose child Caption has a Label with the
    // given text. The text goes between the JSON quotes as it is, so it must hold no quote or
    // backslash.
    void WriteBadge(const std::string& text) const {
        _assets.Write("Templates/Badge.json", R"({"root": {"name": "Badge", "size": [120, 40], "children": [
            {"name": "Caption", "components": [{"type": "Label", "fields": {"text": ")" +
                                                  text + R"("}}]}]}})");
    }
    // Follows both lookups without a null check, so the node must have a Caption child with a
    // Label, as WriteBadge makes it.
    static std::string Caption(Node* badge) { return badge->Find("Caption")->GetComponent<Label>()->text; }
};

TEST_F(TemplatesByPath, TemplateIsParsedOnceAndEachInstanceIsItsOwn) {
    WriteBadge("WIN");
    Node* parent = SceneManager::CreateScene("Gallery").AddRoot(std::make_unique<Node>("Canvas"));
    auto badge = Resources::LoadTemplate("Templates/Badge");
    ASSERT_NE(badge, nullptr);
    WriteBadge("changed on disk");  // not read again: the parsed tree serves every instance
    EXPECT_EQ(Resources::LoadTemplate("Templates/Badge"), badge);
    Node* first = badge->Instantiate(parent);
    Node* second = Resources::LoadTemplate("Templates/Badge")->Instantiate(parent);
    ASSERT_NE(first, second);
    EXPECT_EQ(parent->Children().size(), 2u);
    EXPECT_EQ(first->Name(), "Badge");
    EXPECT_FLOAT_EQ(second->size.x, 120);
    EXPECT_EQ(Caption(first), "WIN");
    EXPECT_EQ(Caption(second), "WIN");
    // Editing one instance must reach neither its sibling nor the prototype from which the next
    // one is made.
    first->Find("Caption")->GetComponent<Label>()->text = "LOSE";
    EXPECT_EQ(Caption(second), "WIN");
    EXPECT_EQ(Caption(badge->Instantiate(parent)), "WIN");  // the prototype is untouched
    EXPECT_EQ(badge->Prototype().OwnerScene(), nullptr);
    // Without a parent a copy is a root of the active scene.
    Node* root = badge->Instantiate(nullptr);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(root->OwnerScene(), SceneManager::ActiveScene());
    EXPECT_TRUE(_warnings.empty());
    // A new assets folder forgets what was parsed from the old one.
    Resources::SetAssetsDir(_assets.Path());
    // Setting the same folder again is enough to drop the cached template, so the file is read
    // anew and the text written earlier shows.
    EXPECT_EQ(Caption(Resources::LoadTemplate("Templates/Badge")->Instantiate(parent)), "changed on disk");
}

TEST_F(TemplatesByPath, MissingOrBrokenTemplateIsNoneWithOneMessage) {
    _assets.Write("Templates/Broken.json",
                  R"({"root": {"name": "Broken", "components": [{"type": "NoSuchWidget"}]}})");
    std::vector<std::string> errors;
    // Error lines go to one list and lines of the remaining levels, unfiltered, to the other. The
    // exact comparison below therefore also fails on an informational message.
    Log::SetSink([&](LogLevel level, std::string_view line) {
        (level == LogLevel::Error ? errors : _warnings).emplace_back(line);
    });
    // Two rounds, yet one warning and one error in the end: a failed template is reported on the
    // first load and not again.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Resources::LoadTemplate("Templates/Gone"), nullptr);
        EXPECT_EQ(Resources::LoadTemplate("Templates/Broken"), nullptr);
    }
    EXPECT_EQ(_warnings, std::vector<std::string>{"Resources: no template at \"Templates/Gone\""});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("unknown component type 'NoSuchWidget'"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace Engine
