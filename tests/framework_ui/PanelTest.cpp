/*
 * Builds the message, reward, advert and settings panels from JSON layouts and drives them through
 * Setup, Show, taps and OnClose. The callbacks handed to a panel append to a shared journal, so a
 * test can check which of them ran, in which order and at what time. Taps go through the app at a
 * screen position, which lets a button lying under the panel show whether the panel let them
 * through. Most waits of one second are there to outlast a fade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/ui/MessagePanel.h"
#include "framework/ui/RewardPanel.h"
#include "framework/ui/SettingPanel.h"
#include "framework/ui/WatchAdPanel.h"

namespace FrameworkUiTest {
namespace {

using TarnFramework::UI::Message::MessagePanel;
using TarnFramework::UI::Reward::RewardPanel;
using TarnFramework::UI::Setting::SettingActionType;
using TarnFramework::UI::Setting::SettingPanel;
using TarnFramework::UI::WatchAd::WatchAdPanel;

std::string LabelNode(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Label"}]})";
}
// `children` is pasted between the brackets as it is, so it must be empty or JSON objects joined
// by commas.
std::string ButtonNode(const std::string& name, int x, const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, -100], "size": [120, 60], "components": [{"type": "Image"}, {"type": "Button"}], "children": [)" +
           children + "]}";
}
// A panel `name` over a button "Below" that lies under its first button.
std::string PanelLayout(const std::string& name, const std::string& refs, const std::string& children,
                        const std::string& fields = "{}") {
    // "Below" comes before the panel among the canvas's children, so the panel lies over it. Its x
    // of -200 is the same as that of the first button in each layout here, which puts both under
    // the same tap. `refs` follows a comma that is already written, so it must hold at least one
    // entry and end without a comma.
    return R"({"name": "Fixture", "root": {"name": "Canvas", "children": [)" + ButtonNode("Below", -200) +
           R"(,
        {"name": ")" +
           name + R"(", "size": [700, 500], "components": [{"type": "CanvasGroup"},
            {"type": ")" +
           name + R"(", "fields": )" + fields + R"(, "refs": {"_panel": "Canvas/)" + name + "\", " + refs +
           R"(}}], "children": [)" + children + "]}]}}";
}

// Left and Right share the parent "Buttons", so the whole group can be hidden when a message has
// no buttons, apart from switching each one.
const std::string MessageLayout =
    PanelLayout("MessagePanel",
                R"("_buttonGroup": "Canvas/MessagePanel/Buttons", "_title": "Canvas/MessagePanel/Title",
       "_content": "Canvas/MessagePanel/Content", "_buttonLeft": "Canvas/MessagePanel/Buttons/Left",
       "_buttonRight": "Canvas/MessagePanel/Buttons/Right",
       "_buttonLeftLabel": "Canvas/MessagePanel/Buttons/Left/Label",
       "_buttonRightLabel": "Canvas/MessagePanel/Buttons/Right/Label")",
                LabelNode("Title") + "," + LabelNode("Content") + R"(, {"name": "Buttons", "children": [)" +
                    ButtonNode("Left", -200, LabelNode("Label")) + "," +
                    ButtonNode("Right", 200, LabelNode("Label")) + "]}");

const std::string RewardLayout = PanelLayout(
    "RewardPanel",
    R"("_buttonGet": "Canvas/RewardPanel/Take", "_buttonWatch": "Canvas/RewardPanel/Watch",
       "_title": "Canvas/RewardPanel/Title", "_getButtonTitle": "Canvas/RewardPanel/Take/Label",
       "_watchButtonTitle": "Canvas/RewardPanel/Watch/Label", "_value": "Canvas/RewardPanel/Value",
       "_rewardDescription": "Canvas/RewardPanel/Description")",
    ButtonNode("Take", -200, LabelNode("Label")) + "," + ButtonNode("Watch", 200, LabelNode("Label")) + "," +
        LabelNode("Title") + "," + LabelNode("Value") + "," + LabelNode("Description"));

const std::string WatchAdLayout = PanelLayout(
    "WatchAdPanel",
    R"("_buttonPaid": "Canvas/WatchAdPanel/Paid", "_title": "Canvas/WatchAdPanel/Title",
       "_paidButtonTitle": "Canvas/WatchAdPanel/Paid/Label", "_durationTitle": "Canvas/WatchAdPanel/Seconds")",
    ButtonNode("Paid", -200, LabelNode("Label")) + "," + LabelNode("Title") + "," + LabelNode("Seconds"));

// The two sound buttons lie on the same spot, since only one of them is active at a time.
const std::string SettingLayout =
    PanelLayout("SettingPanel",
                R"("_title": "Canvas/SettingPanel/Title", "_buttonSoundOn": "Canvas/SettingPanel/SoundOn",
       "_buttonSoundOff": "Canvas/SettingPanel/SoundOff", "_buttonResume": "Canvas/SettingPanel/Resume")",
                LabelNode("Title") + "," + ButtonNode("SoundOn", -200) + "," + ButtonNode("SoundOff", -200) +
                    "," + ButtonNode("Resume", 200));

class PanelTest : public UiFixture {
protected:
    std::string Text(const std::string& path) const { return Get<Engine::Label>(path)->text; }
    // Taps the place on the screen and not the node itself, so whatever takes input on top at that
    // point receives it, even when `path` names a hidden button.
    void Tap(const std::string& path) { app.Tap(Engine::RectTransformUtility::ScreenCenterOf(*Find(path))); }
    // Needs the layout loaded first, because the listener is added to that layout's own button; a
    // new LoadLayout needs a new call.
    void CountBelow() {
        Get<Engine::Button>("Canvas/Below")->onClick.AddListener([this] { journal.push_back("below"); });
    }
    // What the callbacks noted, in the order they ran.
    std::vector<std::string> journal;
};

TEST_F(PanelTest, TheRewardReadsAsANumberAndItsUnit) {
    struct Case {
        float value;
        const char* unit;  // nullptr: the default words
        const char* text;
    };
    // The plural starts above 1: 0.5 and 1 keep "gold", 2 and 2.5 take "golds". The "gem" row
    // stays last because the loop uses one panel and a unit once set is not set back.
    const Case cases[] = {
        {1, nullptr, "1 gold"},       {2, nullptr, "2 golds"}, {0.5f, nullptr, "0.5 gold"},
        {2.5f, nullptr, "2.5 golds"}, {3, "gem", "3 gems"},
    };
    LoadLayout(RewardLayout);
    auto* panel = Get<RewardPanel>("Canvas/RewardPanel");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.unit) panel->SetValueDescription(c.unit);
        // Both callbacks may be null when only the texts matter.
        panel->Setup(c.value, nullptr, nullptr);
        EXPECT_EQ(Text("Canvas/RewardPanel/Value"), c.text);
        EXPECT_EQ(Text("Canvas/RewardPanel/Description"), std::string("Reward ") + c.text);
    }
}

// The chosen callback runs when the 0.45 s fade-out ends; a new Setup forgets the buttons.
TEST_F(PanelTest, AMessageRunsTheChosenCallbackAfterItsFadeOut) {
    struct Case {
        const char* what;
        bool withLeft;
        int index;
        std::vector<std::string> ran;
    };
    // Index 0 is the left button, 1 the right one, and another index such as 5 means closed. A
    // button that was not set up runs nothing, and the closed callback does not step in for it.
    const Case cases[] = {
        {"any other index: the closed callback", true, 5, {"closed"}},
        {"the left button", true, 0, {"left"}},
        {"the left button without one set up", false, 0, {}},
        {"the right button without one set up", true, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded anew for each case, so a left button set up in one case cannot leak into the
        // next.
        LoadLayout(MessageLayout);
        auto* panel = Get<MessagePanel>("Canvas/MessagePanel");
        journal.clear();
        panel->Setup("Title", "Text", [this] { journal.push_back("closed"); });
        // Setup alone leaves the button group hidden; the buttons are added by the calls that
        // follow it.
        EXPECT_FALSE(Find("Canvas/MessagePanel/Buttons")->ActiveSelf());
        if (c.withLeft) panel->SetButtonLeft("Yes", [this] { journal.push_back("left"); });
        EXPECT_EQ(Find("Canvas/MessagePanel/Buttons/Left")->ActiveSelf(), c.withLeft);
        EXPECT_FALSE(Find("Canvas/MessagePanel/Buttons/Right")->ActiveSelf());
        panel->Show();
        AdvanceTo(Now() + 1);
        const double closed = Now();
        panel->OnClose(c.index);
        // The checks at 0.4 s and 0.5 s stand on either side of the fade-out's end at 0.45 s.
        AdvanceTo(closed + 0.4);
        EXPECT_TRUE(journal.empty()) << "not before the fade-out ends";
        AdvanceTo(closed + 0.5);
        EXPECT_EQ(journal, c.ran);
    }
    // The last case's layout is still loaded, so this is a panel that has already been shown and
    // closed once.
    auto* panel = Get<MessagePanel>("Canvas/MessagePanel");
    panel->SetButtonLeft("Yes", [this] { journal.push_back("old left"); });
    panel->Setup("Again", "Text", nullptr);
    EXPECT_FALSE(Find("Canvas/MessagePanel/Buttons/Left")->ActiveSelf()) << "a reused panel";
}

// Two taps 0.1 s apart on Take credit once: the second, during the fade-out, reaches what lies
// under the panel, as every tap on a hidden panel does.
TEST_F(PanelTest, APanelTakesOneChoicePerShowingAndNoTapWhileHidden) {
    LoadLayout(RewardLayout);
    CountBelow();
    auto* panel = Get<RewardPanel>("Canvas/RewardPanel");
    panel->Setup(
        5,
        [this](bool take, float value) {
            // std::to_string turns the bool into 1 or 0 and writes the float with six decimals, so
            // taking 5 is noted as "1 5.000000".
            journal.push_back(std::to_string(take) + " " + std::to_string(value));
        },
        nullptr);
    Tap("Canvas/RewardPanel/Take");
    EXPECT_EQ(journal, std::vector<std::string>{"below"}) << "hidden: the button under it takes the tap";
    journal.clear();
    panel->Show();
    AdvanceTo(Now() + 1);
    Tap("Canvas/RewardPanel/Take");
    // Less than the fade-out, so the second tap arrives while the panel is still closing.
    AdvanceTo(Now() + 0.1);
    Tap("Canvas/RewardPanel/Take");
    AdvanceTo(Now() + 1);
    // "below" comes first because the second tap reaches that button at once, while the choice
    // made by the first tap is reported only when the fade-out ends.
    EXPECT_EQ(journal, (std::vector<std::string>{"below", "1 5.000000"}));
    // Closing a panel that is already closed must not report a second choice.
    panel->OnClose(false);
    AdvanceTo(Now() + 1);
    EXPECT_EQ(journal.size(), 2u) << "no choice until the next Show";
    // Show alone opens the panel to a new choice; the value 5 and the callback from the first
    // Setup are still in use.
    panel->Show();
    AdvanceTo(Now() + 1);
    panel->OnClose(false);
    AdvanceTo(Now() + 1);
    EXPECT_EQ(journal.back(), "0 5.000000");
    EXPECT_EQ(Get<Engine::CanvasGroup>("Canvas/RewardPanel")->alpha, 0);
}

TEST_F(PanelTest, TheCountdownDeclinesAfterTheFadeInAndShowsTheSecondsLeft) {
    struct Case {
        float seconds;
        std::vector<std::string> labels;
    };
    // The labels are the distinct texts in the order they appear. Half a second shows "0" from the
    // start, as less than one whole second is left.
    const Case cases[] = {
        {5, {"5", "4", "3", "2", "1", "0"}},
        {0.5f, {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        LoadLayout(WatchAdLayout);
        auto* panel = Get<WatchAdPanel>("Canvas/WatchAdPanel");
        journal.clear();
        panel->Setup(
            2.5f,
            [this](bool paid, float value) {
                journal.push_back(std::to_string(paid) + " " + std::to_string(value));
            },
            nullptr);
        // The label drops the trailing zeros that the journal's std::to_string keeps.
        EXPECT_EQ(Text("Canvas/WatchAdPanel/Paid/Label"), "2.5");
        panel->SetDecisionDuration(true, c.seconds);
        const double shown = Now();
        panel->Show();
        std::vector<std::string> labels;
        // Fade-in, countdown and fade-out one after the other: for 5 s that is 0.65 + 5 + 0.45 =
        // 6.1 s after Show, for 0.5 s it is 1.6 s.
        const double declined = shown + 0.65 + c.seconds + 0.45;
        // Steps frame by frame instead of jumping, so that no label is missed, and stops just
        // short of the end to check that nothing has been reported yet.
        while (Now() < declined - 0.05) {
            app.RunOneFrame();
            const std::string seconds = Text("Canvas/WatchAdPanel/Seconds");
            // Keeps a text only when it differs from the one before, as the same second stays up
            // for many frames.
            if (labels.empty() || labels.back() != seconds) labels.push_back(seconds);
        }
        EXPECT_TRUE(journal.empty()) << "not before the fade-out ends";
        AdvanceTo(declined + 0.05);
        EXPECT_EQ(journal, std::vector<std::string>{"0 2.500000"});
        EXPECT_EQ(labels, c.labels);
    }
}

// Hidden from code in the middle of its countdown, the panel is never declined later; a
// countdown of no length is switched off.
TEST_F(PanelTest, ACountdownEndsWithThePanel) {
    LoadLayout(WatchAdLayout);
    auto* panel = Get<WatchAdPanel>("Canvas/WatchAdPanel");
    panel->Setup(
        2.5f, [this](bool, float) { journal.push_back("declined"); }, nullptr);
    panel->SetDecisionDuration(true, 5);
    panel->Show();
    // Two seconds after Show the 0.65 s fade-in is over and about 1.35 s of the countdown have
    // run.
    AdvanceTo(Now() + 2);
    panel->OnHide([this] { journal.push_back("hidden"); });
    // Goes far past 6.1 s after Show, when the decline would have been reported had the countdown
    // gone on.
    AdvanceTo(Now() + 10);
    EXPECT_EQ(journal, std::vector<std::string>{"hidden"});

    journal.clear();
    panel->SetDecisionDuration(true, 0);
    // ASSERT and not EXPECT, because the next line reads warnings[0] and needs it to be there.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("switched off"), std::string::npos) << warnings[0];
    panel->Show();
    // With the countdown off nobody makes a choice, so the journal must stay empty however long
    // the panel is up.
    AdvanceTo(Now() + 10);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PanelTest, TheSoundSwitchTurnsEffectsAndMusicTogether) {
    // Set before the layout is loaded, so the panel meets the mixed state when it first picks its
    // sound button.
    RecordingSound::muteMusic = true;  // effects on, music off
    LoadLayout(SettingLayout);
    auto* panel = Get<SettingPanel>("Canvas/SettingPanel");
    // In the mixed state the button follows the effects, which are on, and not the music.
    EXPECT_TRUE(Find("Canvas/SettingPanel/SoundOn")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/SettingPanel/SoundOff")->ActiveSelf());
    // Effects were on, so both go off. Flipping each switch by itself would have turned the music
    // on here and left the two apart for good.
    panel->OnSound();
    EXPECT_TRUE(RecordingSound::muteSound);
    EXPECT_TRUE(RecordingSound::muteMusic);
    EXPECT_FALSE(Find("Canvas/SettingPanel/SoundOn")->ActiveSelf());
    EXPECT_TRUE(Find("Canvas/SettingPanel/SoundOff")->ActiveSelf());
    panel->OnSound();
    EXPECT_FALSE(RecordingSound::muteSound);
    EXPECT_FALSE(RecordingSound::muteMusic);
    EXPECT_TRUE(Find("Canvas/SettingPanel/SoundOn")->ActiveSelf());

    panel->Setup([this](SettingActionType action) { journal.push_back(ToString(action)); });
    panel->Show();
    AdvanceTo(Now() + 1);
    Tap("Canvas/SettingPanel/Resume");
    AdvanceTo(Now() + 1);
    // The action reaches the callback only after the tap has closed the panel, hence the second of
    // waiting before this check.
    EXPECT_EQ(journal, std::vector<std::string>{"RESUME"});
}

}  // namespace
}  // namespace FrameworkUiTest
