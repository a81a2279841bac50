/*
 * Checks two kinds of routing in the sound system: muting goes to all registered back ends, while
 * playback and the enable switches go to the active one alone. A table runs setUp and then act on
 * a system holding SoundA and SoundB, and compares the mute state of both fakes and the two enable
 * readings. A separate test follows playback through switching and removal, using the journal that
 * the fakes share.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "SystemsFixture.h"
#include "framework/systems/SoundSystem.h"

namespace FrameworkSystemsTest {

using TarnFramework::Gameplay::GameSystem::Sound::ISoundSystem;
using TarnFramework::Gameplay::GameSystem::Sound::SoundSystem;

// Writes down what it was asked to play into one journal shared by both fakes.
class RecordingSound : public ISoundSystem {
public:
    // Static and never cleared by the fakes, so the test that compares it has to empty it first.
    static inline std::vector<std::string> journal;

    void PlayOneShot(std::string_view sound) override { Note("shot", sound); }
    void PlayMusic(std::string_view music) override { Note("music", music); }
    void Pause(std::string_view music) override { Note("pause", music); }
    void Resume(std::string_view music) override { Note("resume", music); }
    void Stop(std::string_view music) override { Note("stop", music); }
    // Mute changes are stored per object and not journalled, so the tests read them back through
    // MuteState, and the journal holds playback calls only.
    void SetMuteSound(bool isMute) override { _muteSound = isMute; }
    bool IsMuteSound() const override { return _muteSound; }
    void SetMuteBGM(bool isMute) override { _muteBGM = isMute; }
    bool IsMuteBGM() const override { return _muteBGM; }

protected:
    virtual char Letter() const = 0;

private:
    // Builds lines such as "A shot Sounds/Click", in which the letter tells which fake was called.
    void Note(const char* what, std::string_view path) {
        journal.push_back(std::string(1, Letter()) + " " + what + " " + std::string(path));
    }
    bool _muteSound = false;
    bool _muteBGM = false;
};

class SoundA : public RecordingSound {
    char Letter() const override { return 'A'; }
};
class SoundB : public RecordingSound {
    char Letter() const override { return 'B'; }
};

struct SoundCase {
    const char* name;
    std::function<void(SoundSystem&)> setUp;  // after registering A then B
    std::function<void(SoundSystem&)> act;
    // Mute state afterwards, "sound/bgm" per fake, and the two enable switches.
    std::string a, b;
    // What the enable readings should return for the active back end: the reverse of its mute
    // flags, or false when there is none.
    bool enableSound, enableBGM;
};

void PrintTo(const SoundCase& test, std::ostream* out) {
    *out << test.name;
}

class SoundSystemTest : public SystemsFixture, public ::testing::WithParamInterface<SoundCase> {};

// Gives sound before background music, so "muted/on" means that only sound is muted. A null
// pointer gives "-".
std::string MuteState(const std::shared_ptr<RecordingSound>& sound) {
    if (sound == nullptr) return "-";
    return std::string(sound->IsMuteSound() ? "muted" : "on") + "/" + (sound->IsMuteBGM() ? "muted" : "on");
}

// SoundA is added first and so starts as the active one; a case changes that in setUp if it needs
// to.
TEST_P(SoundSystemTest, MutesAndEnables) {
    SoundSystem system;
    system.Add<SoundA>().Add<SoundB>();
    // Held here so that a case that removes one can still read its state.
    std::shared_ptr<RecordingSound> a = system.Get<SoundA>(), b = system.Get<SoundB>();
    GetParam().setUp(system);
    GetParam().act(system);
    EXPECT_EQ(MuteState(a), GetParam().a);
    EXPECT_EQ(MuteState(b), GetParam().b);
    // Without an argument these calls read the state; with a bool they change it. They come after
    // both steps, so they reflect the back end active at the end.
    EXPECT_EQ(system.EnableCurrentActiveSound(), GetParam().enableSound);
    EXPECT_EQ(system.EnableCurrentActiveBGM(), GetParam().enableBGM);
}

// Stands in for a step a case does not need, because calling an empty std::function would throw.
void Nothing(SoundSystem&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSystemTest,
    ::testing::Values(SoundCase{"Untouched", Nothing, Nothing, "on/on", "on/on", true, true},
                      SoundCase{"MuteSoundReachesBoth", Nothing, [](SoundSystem& s) { s.SetMuteSound(true); },
                                "muted/on", "muted/on", false, true},
                      SoundCase{"MuteBGMReachesBoth", Nothing, [](SoundSystem& s) { s.SetMuteBGM(true); },
                                "on/muted", "on/muted", true, false},
                      SoundCase{"UnmuteReachesBoth",
                                [](SoundSystem& s) {
                                    // Muting first gives the second step something to undo; fakes
                                    // start unmuted, so otherwise the case would pass even if
                                    // unmuting did nothing.
                                    s.SetMuteSound(true);
                                    s.SetMuteBGM(true);
                                },
                                [](SoundSystem& s) {
                                    s.SetMuteSound(false);
                                    s.SetMuteBGM(false);
                                },
                                "on/on", "on/on", true, true},
                      SoundCase{"DisableSoundOnlyTheActive", Nothing,
                                [](SoundSystem& s) { s.EnableCurrentActiveSound(false); }, "muted/on",
                                "on/on", false, true},
                      SoundCase{"DisableBGMOnlyTheSwitchedTo", [](SoundSystem& s) { s.Active<SoundB>(); },
                                [](SoundSystem& s) { s.EnableCurrentActiveBGM(false); }, "on/on", "on/muted",
                                true, false},
                      SoundCase{"EnableUnmutesTheActive",
                                [](SoundSystem& s) {
                                    // Both fakes start muted so that the difference shows:
                                    // enabling clears the flags of SoundA, the active one, and
                                    // SoundB stays "muted/muted".
                                    s.SetMuteSound(true);
                                    s.SetMuteBGM(true);
                                },
                                [](SoundSystem& s) {
                                    s.EnableCurrentActiveSound(true);
                                    s.EnableCurrentActiveBGM(true);
                                },
                                "on/on", "muted/muted", true, true},
                      SoundCase{"NoneRegisteredReadsFalseAndWritesNothing",
                                [](SoundSystem& s) {
                                    // Removing SoundA leaves it active because SoundB is still
                                    // registered; removing SoundB, the last entry, then clears the
                                    // active one.
                                    s.Remove<SoundA>();
                                    s.Remove<SoundB>();
                                },
                                [](SoundSystem& s) {
                                    // With no active back end these writes are dropped, so both
                                    // fakes stay "on/on". The final readings are false because
                                    // nothing is active, not because anything is muted.
                                    s.EnableCurrentActiveSound(false);
                                    s.EnableCurrentActiveBGM(false);
                                },
                                "on/on", "on/on", false, false},
                      // The removed active one is no longer registered: muting all passes it by.
                      SoundCase{"RemovedActiveMissesMuteAll", [](SoundSystem& s) { s.Remove<SoundA>(); },
                                [](SoundSystem& s) { s.SetMuteSound(true); }, "on/on", "muted/on", true,
                                true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SystemsFixture, PlaybackGoesToTheActiveImplementationOnly) {
    RecordingSound::journal.clear();
    SoundSystem system;
    // Nothing is registered yet, so the call is dropped without a journal line.
    system.PlayOneShot("Sounds/Nobody");
    system.Add<SoundA>().Add<SoundB>();
    system.PlayOneShot("Sounds/Click");
    // From here on playback goes to SoundB. Adding it earlier did not make it active, which is why
    // the click went to SoundA.
    system.Active<SoundB>();
    system.PlayMusic("Sounds/BGM");
    system.Pause("Sounds/BGM");
    system.Resume("Sounds/BGM");
    system.Stop("Sounds/BGM");
    system.Remove<SoundA>();
    system.Remove<SoundB>();
    // Both back ends are gone and none is active, so this leaves no line either.
    system.PlayOneShot("Sounds/Gone");
    EXPECT_EQ(RecordingSound::journal,
              (std::vector<std::string>{"A shot Sounds/Click", "B music Sounds/BGM", "B pause Sounds/BGM",
                                        "B resume Sounds/BGM", "B stop Sounds/BGM"}));
}

}  // namespace FrameworkSystemsTest
