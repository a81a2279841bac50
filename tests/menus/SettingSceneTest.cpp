/*
 * Checks the setting screen's switches from three sides: what they show, what they store and what
 * they change in the running game. A two-way switch slides and takes effect at the end of its
 * slide, so tests wait 0.4 seconds after a tap, while the dealing speed changes at once. Restart
 * begins a new run on the same stored values, which is how a choice is shown to be kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "profile/DealSpeed.h"
#include "profile/GameDataManager.h"
#include "profile/SwitchSetting.h"
#include "screenkit/Sound.h"
#include "screenkit/ToggleUI.h"
#include "services/TarnSound2DPlayer.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

using TarnFramework::Sound::TarnSound2DPlayer;

constexpr const char* Sfx = "Canvas/Panel/Sound/Switch";
constexpr const char* Bgm = "Canvas/Panel/Music/Switch";
// The parent of three option nodes, not a switch like the two above.
constexpr const char* Speed = "Canvas/Panel/Speed";

class SettingScene : public MenuFixture {
protected:
    std::string Caption(const std::string& toggle) const { return Text(toggle + "/Caption"); }
    // Compares positions exactly, so during a slide neither KnobOn nor KnobOff holds.
    bool KnobOn(const std::string& toggle) const {
        return Find(toggle + "/Knob")->Position() == Find(toggle + "/OnPosition")->Position();
    }
    bool KnobOff(const std::string& toggle) const {
        return Find(toggle + "/Knob")->Position() == Find(toggle + "/OffPosition")->Position();
    }
    // The options of the dealing speed's switch marked as chosen, by caption.
    std::vector<std::string> MarkedSpeeds() const {
        std::vector<std::string> marked;
        for (const char* option : {"Normal", "Fast", "Instant"}) {
            const std::string path = std::string(Speed) + "/" + option;
            EXPECT_EQ(Text(path + "/Caption"), option);
            if (Shows(path + "/Mark")) marked.push_back(option);
        }
        return marked;
    }
};

TEST_F(SettingScene, TheDealingSpeedIsNormalAtFirstAndATapOnAnotherStoresItAcrossARestart) {
    Open("SettingScene");
    EXPECT_EQ(MarkedSpeeds(), std::vector<std::string>{"Normal"});
    // Opening the screen must show the default without writing it.
    EXPECT_FALSE(Engine::KeyValueStore::Current().HasKey(DealSpeedSetting::_KEY))
        << "nothing stored untouched";
    // Starting from Normal, this order makes each tap a real change, and it ends by storing Normal
    // itself, not just falling back to it.
    for (const char* option : {"Instant", "Fast", "Normal"}) {
        SCOPED_TRACE(option);
        app->TapNode(std::string(Speed) + "/" + option);
        EXPECT_EQ(MarkedSpeeds(), std::vector<std::string>{option}) << "at once, no slide";
        Restart();
        // Read before the screen opens again, so the value comes from the store and not from the
        // screen.
        EXPECT_EQ(DealSpeedSetting::NameOf(DealSpeedSetting::Load()), option);
        Open("SettingScene");
        EXPECT_EQ(MarkedSpeeds(), std::vector<std::string>{option});
    }
}

TEST_F(SettingScene, TheHintStartsOffTheVibrationOnAndEachSwitchStoresItsChoiceAcrossARestart) {
    struct Case {
        const char* toggle;
        std::string_view key;
        const char* first;  // the caption before anything is stored
        bool afterTap;
    };
    // The two switches have opposite defaults, so a single default shared by both would fail one
    // of the cases.
    for (const Case& c : {Case{"Canvas/Panel/Hint/Switch", SwitchSetting::_HINT, "Off", true},
                          Case{"Canvas/Panel/Haptics/Switch", SwitchSetting::_HAPTICS, "On", false}}) {
        SCOPED_TRACE(c.toggle);
        Open("SettingScene");
        EXPECT_EQ(Caption(c.toggle), c.first);
        EXPECT_FALSE(Engine::KeyValueStore::Current().HasKey(c.key)) << "nothing stored untouched";
        app->TapNode(c.toggle);
        Advance(0.4);
        // Checked once in the same run and once after the restart, which tells a choice that was
        // never stored from one that got lost.
        EXPECT_EQ(SwitchSetting::Load(c.key), c.afterTap);
        Restart();
        EXPECT_EQ(SwitchSetting::Load(c.key), c.afterTap);
        Open("SettingScene");
        EXPECT_EQ(Caption(c.toggle), c.afterTap ? "On" : "Off");
    }
}

TEST_F(SettingScene, TheHintsNoteOpensAndClosesOnItsButton) {
    Open("SettingScene");
    EXPECT_FALSE(Shows("Canvas/Panel/Hint/Info"));
    // The same button opens and closes the note.
    app->TapNode("Canvas/Panel/Hint/InfoButton");
    ASSERT_TRUE(Shows("Canvas/Panel/Hint/Info"));
    const std::string note = Text("Canvas/Panel/Hint/Info/Text");
    // Looks only for the phrases that matter, so the rest of the note may be reworded; a failure
    // prints the text in full.
    EXPECT_NE(note.find("honest shoe"), std::string::npos) << note;
    EXPECT_NE(note.find("Level mode deals honestly"), std::string::npos) << note;
    app->TapNode("Canvas/Panel/Hint/InfoButton");
    EXPECT_FALSE(Shows("Canvas/Panel/Hint/Info"));
}

TEST_F(SettingScene, ShowsTheSavedFlags) {
    Open("SettingScene");
    EXPECT_EQ(Caption(Sfx), "On");
    EXPECT_EQ(Caption(Bgm), "On");
    EXPECT_TRUE(KnobOn(Sfx));
}

// The first tap starts the slide and the second comes at 0.1 seconds. By 0.3 the switch is off,
// and it is still off half a second later; a queued tap would have turned it on again by then.
TEST_F(SettingScene, ASwitchChangesOnceAtTheEndOfItsSlideAndIgnoresASecondTap) {
    Open("SettingScene");
    app->TapNode(Sfx);
    Advance(0.1);
    app->TapNode(Sfx);  // during the slide
    EXPECT_EQ(Caption(Sfx), "On") << "the caption changes when the slide ends";
    EXPECT_FALSE(TarnSound2DPlayer::IsMuteSound()) << "the change takes effect when the slide ends";
    Advance(0.2);
    EXPECT_EQ(Caption(Sfx), "Off");
    EXPECT_TRUE(KnobOff(Sfx));
    EXPECT_TRUE(TarnSound2DPlayer::IsMuteSound());
    Advance(0.5);
    EXPECT_EQ(Caption(Sfx), "Off") << "the second tap was ignored, not queued";
    // The lock lasts only for the slide: the switch must accept taps again afterwards.
    EXPECT_TRUE(Get<ToggleUI>(Sfx)->AllowSwitch());
}

TEST_F(SettingScene, TheSwitchesSurviveARestart) {
    Open("SettingScene");
    app->TapNode(Bgm);
    Advance(0.4);
    ASSERT_EQ(Caption(Bgm), "Off");
    Restart();
    Open("SettingScene");
    EXPECT_EQ(Caption(Bgm), "Off");
    EXPECT_TRUE(KnobOff(Bgm));
    // Effects were never touched, so turning the music off must not carry over to them.
    EXPECT_EQ(Caption(Sfx), "On");
    EXPECT_TRUE(TarnSound2DPlayer::IsMuteBGM());
    // And back on, again across a restart.
    app->TapNode(Bgm);
    Advance(0.4);
    Restart();
    Open("SettingScene");
    EXPECT_EQ(Caption(Bgm), "On");
}

TEST_F(SettingScene, TheClickIsHeardOnlyWhileEffectsAreOn) {
    struct Case {
        const char* toggle;
        int clicksOff;  // clicks heard when it is turned off
        int clicksOn;   // and when it is turned on again
    };
    // Effects: turning them off clicks (still unmuted), turning them on does not (still muted).
    // Music: both turns click.
    for (const Case c : {Case{Sfx, 1, 0}, Case{Bgm, 1, 1}}) {
        // Settings outlive the restart, but the first case ends with effects on again, so the
        // music case can count clicks too.
        SCOPED_TRACE(c.toggle);
        Restart();
        Open("SettingScene");
        app->TapNode(c.toggle);
        Advance(0.4);
        EXPECT_EQ(Plays(Constant::Sound::ButtonClick), c.clicksOff);
        app->TapNode(c.toggle);
        Advance(0.4);
        // Plays adds up over the run, so both turns are summed: effects give 1 + 0 = 1, music 1 +
        // 1 = 2.
        EXPECT_EQ(Plays(Constant::Sound::ButtonClick), c.clicksOff + c.clicksOn);
    }
}

TEST_F(SettingScene, MusicOffPausesTheMusicAndOnResumesIt) {
    GameDataManager::Instance().Load();  // the first load of a run starts the music
    Open("SettingScene");
    // If no music played at this point, the check after switching it off would pass without
    // proving anything.
    ASSERT_TRUE(TarnSound2DPlayer::GetPlayingAudio(Constant::Sound::BGM));
    app->TapNode(Bgm);
    Advance(0.4);
    EXPECT_FALSE(TarnSound2DPlayer::GetPlayingAudio(Constant::Sound::BGM));
    app->TapNode(Bgm);
    Advance(0.4);
    EXPECT_TRUE(TarnSound2DPlayer::GetPlayingAudio(Constant::Sound::BGM));
}

TEST_F(SettingScene, TheBackButtonReturnsToTheMenu) {
    Open("SettingScene");
    app->TapNode("Canvas/TopBar/BackButton");
    Advance(0.6);
    EXPECT_EQ(SceneName(), "MenuScene");
    // One tap, one click, counted after the scene change, so the click isn't repeated on arrival
    // at the menu.
    EXPECT_EQ(Plays(Constant::Sound::ButtonClick), 1);
}

}  // namespace
}  // namespace MenuTest
