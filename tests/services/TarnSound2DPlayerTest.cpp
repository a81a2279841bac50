/*
 * Drives sound effects and music through the static player and checks what reaches the recording
 * device, what is logged and what is stored. The manager behind the player is made on first use
 * and reads the mute flags at that moment, so stored flags have to be written before the first
 * call. Effects are one-shots that are lost while muted; music runs on named channels that are
 * paused and continued instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "services/TarnSound2DManager.h"
#include "services/TarnSound2DPlayer.h"

namespace ServicesTest {
namespace {

using Engine::LogLevel;
using TarnFramework::Sound::TarnSound2DManager;
using TarnFramework::Sound::TarnSound2DPlayer;

// Relative to the assets directory and without extension; WriteClip appends ".wav". The same text
// serves as clip path, as channel name and inside the log lines.
constexpr const char* kClick = "Sound/SFX/ButtonClick";
constexpr const char* kMusic = "Sound/BGM/Music";

class TarnSound2DPlayerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The assets directory is created by the base SetUp, so the clips can only be written
        // after it.
        WriteClip(kClick);
        WriteClip(kMusic);
    }
    // The clip paths the device was asked to play, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> paths;
        for (const auto& play : audio->Plays()) paths.push_back(play.clipPath);
        return paths;
    }
    // Writes the flags directly to the store, past the player, which would create the manager.
    // Call it before any player call, since the manager reads the flags when it is made.
    void StoreFlags(int muteSound, int muteBg) {
        auto& settings = Engine::KeyValueStore::Current();
        settings.SetInt("MuteSound", muteSound);
        settings.SetInt("MuteBg", muteBg);
        ASSERT_TRUE(settings.Save());
    }
};

TEST_F(TarnSound2DPlayerTest, TheManagerIsMadeOnFirstUseAndLogsItsFlags) {
    // Any query is enough to create the manager. The single line in the log below shows that the
    // calls after it reuse the same one.
    EXPECT_FALSE(TarnSound2DPlayer::IsMuteSound());
    auto* manager = TarnSound2DPlayer::Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetNode()->Name(), "[TarnFramework.Sound.TarnSound2DManager]");
    EXPECT_EQ(logged, (std::vector<LogLine>{{LogLevel::Info,
                                             "TarnSound2DManager:Awake:message = \"is enable sound True & is "
                                             "enable BGM True\""}}));
    Engine::SceneManager::AddScene(std::make_unique<Engine::Scene>("Next"), Engine::LoadSceneMode::Single);
    EXPECT_EQ(TarnSound2DPlayer::Manager(), manager);
}

// How stored values read: muted exactly when the value is 1.
struct StoredFlags {
    const char* name;
    int muteSound, muteBg;
    bool soundMuted, bgmMuted;
    // The log speaks of "enable", the opposite of the stored flag: muteSound 1 gives "sound
    // False".
    const char* line;
};

class StoredFlagsTest : public TarnSound2DPlayerTest, public ::testing::WithParamInterface<StoredFlags> {};

TEST_P(StoredFlagsTest, ReadAtCreation) {
    StoreFlags(GetParam().muteSound, GetParam().muteBg);
    EXPECT_EQ(TarnSound2DPlayer::IsMuteSound(), GetParam().soundMuted);
    EXPECT_EQ(TarnSound2DPlayer::IsMuteBGM(), GetParam().bgmMuted);
    // Two queries but one line: the flags were read once, at creation.
    EXPECT_EQ(Lines(LogLevel::Info), (std::vector<std::string>{GetParam().line}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredFlagsTest,
    ::testing::Values(
        StoredFlags{"SoundMuted", 1, 0, true, false,
                    "TarnSound2DManager:Awake:message = \"is enable sound False & is enable BGM True\""},
        StoredFlags{"MusicMuted", 0, 1, false, true,
                    "TarnSound2DManager:Awake:message = \"is enable sound True & is enable BGM False\""},
        StoredFlags{"OtherValuesAreNotMuted", 2, -1, false, false,
                    "TarnSound2DManager:Awake:message = \"is enable sound True & is enable BGM True\""}),
    [](const auto& flags) { return flags.param.name; });

TEST_F(TarnSound2DPlayerTest, MutedEffectsLogEachRequestAndAreNotReplayedOnUnmute) {
    StoreFlags(1, 0);
    TarnSound2DPlayer::PlayOneShot(kClick);
    TarnSound2DPlayer::PlayOneShot(kClick);
    EXPECT_TRUE(Played().empty());
    const std::string cant =
        "TarnSound2DManager:PlaySound:message = \"Cant play Sound/SFX/ButtonClick since sound had been "
        "muted\"";
    // One line from the manager's Awake, then one for each refused request, which is why the
    // indexes below start at 1.
    EXPECT_EQ(Lines(LogLevel::Info).size(), 3u);
    EXPECT_EQ(Lines(LogLevel::Info)[1], cant);
    EXPECT_EQ(Lines(LogLevel::Info)[2], cant);

    TarnSound2DPlayer::SetMuteSound(false);
    // A refused effect is not queued, so unmuting alone plays nothing; a new request is needed.
    EXPECT_TRUE(Played().empty());
    TarnSound2DPlayer::PlayOneShot(kClick);
    EXPECT_EQ(Played(), (std::vector<std::string>{kClick}));
}

TEST_F(TarnSound2DPlayerTest, EffectsShareOneSourceAndOverlap) {
    TarnSound2DPlayer::PlayOneShot(kClick);
    TarnSound2DPlayer::PlayOneShot(kClick);
    ASSERT_EQ(audio->Plays().size(), 2u);
    EXPECT_TRUE(audio->Plays()[0].oneShot);
    EXPECT_TRUE(audio->Plays()[1].oneShot);
    // Effects need neither a channel nor a child node, and the second click does not replace the
    // first: both are recorded as one-shots.
    EXPECT_TRUE(TarnSound2DPlayer::Manager()->Channels().empty());
    EXPECT_TRUE(TarnSound2DPlayer::Manager()->GetNode()->Children().empty());
}

TEST_F(TarnSound2DPlayerTest, AMissingClipPlaysNothingAndTheManagerAddsNoLineOfItsOwn) {
    TarnSound2DPlayer::PlayOneShot("Sound/SFX/Nothing");
    EXPECT_TRUE(Played().empty());
    for (const auto& line : logged)
        EXPECT_EQ(line.text.find("TarnSound2DManager:PlaySound"), std::string::npos);
}

TEST_F(TarnSound2DPlayerTest, MusicLoopsOnAChannelNamedAfterItsPath) {
    TarnSound2DPlayer::Play(kMusic);
    ASSERT_EQ(audio->Plays().size(), 1u);
    EXPECT_TRUE(audio->Plays()[0].loop);
    EXPECT_FALSE(audio->Plays()[0].oneShot);
    auto* channel = TarnSound2DPlayer::GetActiveSound(kMusic);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->GetNode()->Name(), kMusic);
    EXPECT_EQ(channel->GetNode()->Parent(), TarnSound2DPlayer::Manager()->GetNode());
    EXPECT_TRUE(TarnSound2DPlayer::GetPlayingAudio(kMusic));
    // The lookup is case-sensitive, like the names of messages.
    EXPECT_EQ(TarnSound2DPlayer::GetActiveSound("sound/bgm/music"), nullptr);
}

TEST_F(TarnSound2DPlayerTest, MutingMusicPausesItAndUnmutingContinuesIt) {
    TarnSound2DPlayer::Play(kMusic);
    // Lets a second pass before muting. The clip lasts 0.1 s, so it is looping that keeps it
    // playing this long.
    audio->Advance(1.0);
    TarnSound2DPlayer::SetMuteBGM(true);
    EXPECT_FALSE(TarnSound2DPlayer::GetPlayingAudio(kMusic));
    // A paused channel is still found as active; GetPlayingAudio tells whether it sounds.
    EXPECT_NE(TarnSound2DPlayer::GetActiveSound(kMusic), nullptr);
    TarnSound2DPlayer::SetMuteBGM(false);
    EXPECT_TRUE(TarnSound2DPlayer::GetPlayingAudio(kMusic));
    EXPECT_EQ(audio->Plays().size(), 1u) << "continued, not restarted";
}

TEST_F(TarnSound2DPlayerTest, MusicStartedWhileMutedSoundsOnUnmute) {
    TarnSound2DPlayer::SetMuteBGM(true);
    // Unlike an effect, muted music is remembered: the request is logged as refused, yet it sounds
    // once music is unmuted.
    TarnSound2DPlayer::Play(kMusic);
    EXPECT_FALSE(TarnSound2DPlayer::GetPlayingAudio(kMusic));
    EXPECT_EQ(Lines(LogLevel::Info).back(),
              "TarnSound2DManager:PlayBgm:message = \"Cant play Sound/BGM/Music since BGM had been muted\"");
    TarnSound2DPlayer::SetMuteBGM(false);
    EXPECT_TRUE(TarnSound2DPlayer::GetPlayingAudio(kMusic));
}

TEST_F(TarnSound2DPlayerTest, PauseResumeAndStop) {
    TarnSound2DPlayer::Play(kMusic);
    TarnSound2DPlayer::Pause(kMusic);
    EXPECT_FALSE(TarnSound2DPlayer::GetPlayingAudio(kMusic));
    // Only playing channels are stopped: a paused one can still be resumed afterwards.
    TarnSound2DPlayer::Stop(kMusic);
    TarnSound2DPlayer::Resume(kMusic);
    EXPECT_TRUE(TarnSound2DPlayer::GetPlayingAudio(kMusic));

    TarnSound2DPlayer::SetMuteBGM(true);
    TarnSound2DPlayer::Resume(kMusic);
    EXPECT_FALSE(TarnSound2DPlayer::GetPlayingAudio(kMusic)) << "resume while muted does nothing";
    // Unmuted before the stop below, because Stop passes over channels that are not playing.
    TarnSound2DPlayer::SetMuteBGM(false);

    TarnSound2DPlayer::Stop(kMusic);
    EXPECT_FALSE(TarnSound2DPlayer::GetPlayingAudio(kMusic));
    EXPECT_NE(TarnSound2DPlayer::GetActiveSound(kMusic), nullptr) << "a stopped channel stays active";
    TarnSound2DPlayer::Play(kMusic);
    // The stopped channel is not reused. Play adds another with the same name, so two are now
    // kept.
    EXPECT_EQ(TarnSound2DPlayer::Manager()->Channels().size(), 2u);
}

TEST_F(TarnSound2DPlayerTest, OperationsOnUnknownPathsDoNothingSilently) {
    TarnSound2DPlayer::Play(kMusic);
    // Drops the line the manager logged when Play created it, so the final check sees only what
    // the calls in the loop log.
    logged.clear();
    for (const char* path : {"Sound/BGM/Other", ""}) {
        TarnSound2DPlayer::Pause(path);
        TarnSound2DPlayer::Resume(path);
        TarnSound2DPlayer::Stop(path);
        EXPECT_FALSE(TarnSound2DPlayer::GetPlayingAudio(path));
    }
    EXPECT_TRUE(TarnSound2DPlayer::GetPlayingAudio(kMusic));
    EXPECT_TRUE(logged.empty());
}

TEST_F(TarnSound2DPlayerTest, BothFlagsSurviveARestart) {
    TarnSound2DPlayer::SetMuteSound(true);
    TarnSound2DPlayer::SetMuteBGM(true);
    Restart();
    EXPECT_TRUE(TarnSound2DPlayer::IsMuteSound());
    EXPECT_TRUE(TarnSound2DPlayer::IsMuteBGM());
    // `logged` is kept across Restart, so the line of the newest manager is the last one.
    EXPECT_EQ(Lines(LogLevel::Info).back(),
              "TarnSound2DManager:Awake:message = \"is enable sound False & is enable BGM False\"");

    // Changes one flag only, to show that the two are stored independently: music stays muted
    // after the next restart.
    TarnSound2DPlayer::SetMuteSound(false);
    Restart();
    EXPECT_FALSE(TarnSound2DPlayer::IsMuteSound());
    EXPECT_TRUE(TarnSound2DPlayer::IsMuteBGM());
}

TEST_F(TarnSound2DPlayerTest, ASecondManagerPurgesItself) {
    auto* first = TarnSound2DPlayer::Manager();
    Engine::Node* node = Engine::SceneManager::CreateNode("Duplicate");
    Engine::Ref<Engine::Node> duplicate(node);
    node->AddComponent<TarnSound2DManager>();
    Run();
    EXPECT_FALSE(duplicate) << "the duplicate destroyed its own node";
    EXPECT_EQ(TarnSound2DManager::Instance(), first);
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<TarnSound2DManager>().size(), 1u);
    // The one line is from the first manager. A duplicate has to give up before it reads the
    // flags, or its line would appear here as well.
    EXPECT_EQ(Lines(LogLevel::Info).size(), 1u) << "the duplicate read no flags";
}

}  // namespace
}  // namespace ServicesTest
