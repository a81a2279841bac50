/*
 * Taps a button that carries both effect components and checks its scale, its click sound and the
 * warnings at chosen times. Each test loads a JSON layout, runs one frame so the components start,
 * then sends presses and releases and moves the clock with AdvanceTo. Expected scales follow from
 * the 0.4 s press and the 0.5 s release, counted from a Now() taken just before the press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/ui/ButtonScaleVFX.h"
#include "framework/ui/ButtonSoundVFX.h"

namespace FrameworkUiTest {
namespace {

using TarnFramework::UI::ButtonVFX::ButtonScaleVFX;
using TarnFramework::UI::ButtonVFX::ButtonSoundVFX;

constexpr const char* Path = "Canvas/Button";

// A button with both effects; `scale` is its authored scale, `effect` the scale effect's fields.
std::string ButtonLayout(float scale, const std::string& effect, const std::string& button = "{}") {
    const std::string s = std::to_string(scale);
    return R"({"name": "Fixture", "root": {"name": "Canvas", "children": [{"name": "Button", "size": [200, 100],
        "scale": [)" +
           s + ", " + s + ", " + s + R"(], "components": [{"type": "Image"},
        {"type": "Button", "fields": )" +
           button + R"(},
        {"type": "ButtonScaleVFX", "fields": )" +
           effect + R"(},
        {"type": "ButtonSoundVFX", "fields": {"_soundName": "Sound/SFX/ButtonClick"}}]}]}})";
}

class ButtonVFXTest : public UiFixture {
protected:
    // One axis is enough, since the layout gives all three the same scale.
    float Scale() const { return Find(Path)->localScale.x; }
    // No AdvanceTo stands between the two calls, so the release comes while the press animation
    // has barely begun.
    void Tap() {
        PressNode(Path);
        ReleaseNode(Path);
    }
};

// The defaults, pressing to 0.8: a quick tap plays the whole press animation (0.4 s), then the
// release (0.5 s); a press while it springs back changes nothing.
TEST_F(ButtonVFXTest, AQuickTapPlaysThePressThenTheReleaseAndIgnoresPressesMeanwhile) {
    LoadLayout(ButtonLayout(1, R"({"_scaleValue": 0.8})"));
    app.RunOneFrame();
    const double start = Now();
    Tap();
    AdvanceTo(start + 0.2);
    EXPECT_NEAR(Scale(), 0.9f, 0.02f) << "linear half way";
    AdvanceTo(start + 0.42);
    EXPECT_NEAR(Scale(), 0.8f, 0.02f) << "the pressed scale reached at 0.4 s";
    // 0.2 s into the release, which began when the press ended at 0.4 s.
    AdvanceTo(start + 0.6);
    float springing = Scale();
    EXPECT_GT(springing, 0.8f);
    Tap();  // ignored: the release keeps on
    EXPECT_GE(Scale(), springing - 0.05f);
    // A press accepted at 0.6 s would keep the button moving until about 1.5 s, so being at rest
    // here shows the second tap was ignored.
    AdvanceTo(start + 0.94);
    EXPECT_EQ(Scale(), 1.0f) << "back at its own scale 0.9 s after the tap";
    EXPECT_FALSE(Engine::Tween::IsTweening(*Find(Path)));
}

// The pressed scale is absolute, and a held press keeps it until the release.
TEST_F(ButtonVFXTest, AnElementAuthoredAtScaleTwoShowsThePressedScaleItself) {
    LoadLayout(ButtonLayout(2, R"({"_scaleValue": 0.9, "_resetEaseType": "Linear"})"));
    Find(Path)->SetActive(false);  // before the effect's Start
    Find(Path)->SetActive(true);
    app.RunOneFrame();
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    const double start = Now();
    PressNode(Path);
    // Held well past the 0.4 s press. A pressed scale relative to the authored 2 would give 1.8
    // here, not 0.9.
    AdvanceTo(start + 1.0);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    ReleaseNode(Path);
    // 0.3 s into a linear release of 0.5 s the scale is about 0.9 + 1.1 * 0.6 = 1.56.
    AdvanceTo(start + 1.3);
    EXPECT_GT(Scale(), 0.9f);
    EXPECT_LT(Scale(), 2.0f);
    AdvanceTo(start + 1.6);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

// Switched off, or its animation killed, in the middle of a press: the next press animates again.
TEST_F(ButtonVFXTest, AnInterruptedAnimationLeavesTheEffectReadyForTheNextPress) {
    struct Case {
        const char* what;
        void (*interrupt)(Engine::Node& button);
    };
    const Case cases[] = {
        {"node switched off and on", [](Engine::Node& b) { b.SetActive(false), b.SetActive(true); }},
        {"tween killed", [](Engine::Node& b) { Engine::Tween::Kill(b); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadLayout(ButtonLayout(1, R"({"_scaleValue": 0.5})"));
        app.RunOneFrame();
        double start = Now();
        Tap();
        AdvanceTo(start + 0.2);
        c.interrupt(*Find(Path));
        AdvanceTo(start + 1.5);
        start = Now();
        Tap();
        // Starting from 1, a linear press to 0.5 is near 0.625 after 0.3 of its 0.4 s.
        AdvanceTo(start + 0.3);
        EXPECT_LT(Scale(), 0.8f) << "the second press animates";
        AdvanceTo(start + 1.0);
        EXPECT_EQ(Scale(), 1.0f);
    }
}

TEST_F(ButtonVFXTest, TheClickSoundPlaysOncePerPressOnRelease) {
    LoadLayout(ButtonLayout(1, "{}"));
    app.RunOneFrame();
    PressNode(Path);
    EXPECT_TRUE(RecordingSound::shots.empty()) << "nothing on the press itself";
    ReleaseNode(Path);
    EXPECT_EQ(RecordingSound::shots, std::vector<std::string>{"Sound/SFX/ButtonClick"});
    Engine::PointerEventData release;
    // Calls the handler directly, so no press comes before this release.
    Get<ButtonSoundVFX>(Path)->OnPointerUp(release);
    EXPECT_EQ(RecordingSound::shots.size(), 1u) << "a release without a press plays nothing";
    Tap();
    EXPECT_EQ(RecordingSound::shots.size(), 2u);
}

TEST_F(ButtonVFXTest, APressedScaleOnTheButtonItselfIsWarnedAbout) {
    // The third argument gives the Button a pressed scale of its own beside the one of the scale
    // effect.
    LoadLayout(ButtonLayout(1, "{}", R"({"pressedScale": 0.95})"));
    app.RunOneFrame();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("fight over the scale"), std::string::npos) << warnings[0];
    // Emptied so that the last check sees only what the plain layout raises.
    warnings.clear();
    LoadLayout(ButtonLayout(1, "{}"));
    app.RunOneFrame();
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace FrameworkUiTest
