#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "tests/engine_io/TestSupport.h"

namespace Engine {
namespace {

constexpr const char* _SQUARE_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" fill="#f00"/></svg>)";

class ResourcesByPath : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(768, 1366);  // one pixel per unit: SVGs rasterise at their own size
        Resources::SetAssetsDir(_assets.Path());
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

TEST_F(ResourcesByPath, MissingPathGivesNoneAndOneWarning) {
    EXPECT_EQ(Resources::LoadSprite("MainGame/Card/Nothing"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("MainGame/Card/Nothing"), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("Sound/SFX/Nothing"), nullptr);
    EXPECT_FALSE(Resources::LoadJson("GameSetting/Nothing").has_value());
    ASSERT_EQ(_warnings.size(), 3u);
    EXPECT_NE(_warnings[0].find("\"MainGame/Card/Nothing\""), std::string::npos) << _warnings[0];
    EXPECT_EQ(Resources::LoadSprite(""), nullptr);
}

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

TEST_F(ResourcesByPath, UndecodableSpriteIsNoneAndLogged) {
    _assets.Write("Broken.png", "not a picture");
    EXPECT_EQ(Resources::LoadSprite("Broken"), nullptr);
    EXPECT_EQ(_warnings.size(), 1u);
}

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

TEST_F(ResourcesByPath, JsonAssets) {
    _assets.Write("GameSetting/ChipSetting.json", R"({"chips": [10, 50]})");
    _assets.Write("GameSetting/Broken.json", R"({"chips": [10, )");
    auto chips = Resources::LoadJson("GameSetting/ChipSetting");
    ASSERT_TRUE(chips.has_value());
    EXPECT_EQ((*chips)["chips"][1], 50);
    EXPECT_FALSE(Resources::LoadJson("GameSetting/Broken").has_value());
    EXPECT_EQ(_warnings.size(), 1u);
}

}  // namespace
}  // namespace Engine
