/*
 * Plays an AudioSource through the headless app and checks both the log of plays the app keeps and
 * the state the source reports. The fixture writes two silent half-second clips to a temporary
 * folder, points Resources at it and builds one scene holding the source. The tests move time on
 * with Advance, so pausing, running out and looping are checked at chosen moments.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine_io/TestSupport.h"

namespace Engine {
namespace {

class HeadlessAudio : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetAssetsDir(_assets.Path());
        _assets.Write("Sound/SFX/ButtonClick.wav", EngineIoTest::SilentWav(0.5));
        _assets.Write("Sound/BGM/Music.wav", EngineIoTest::SilentWav(0.5));
        Node* node = SceneManager::CreateScene("Audio").CreateRoot("Sound");
        _source = node->AddComponent<AudioSource>();
        _click = Resources::LoadAudioClip("Sound/SFX/ButtonClick");
        ASSERT_NE(_click, nullptr);
    }
    // Runs before the fixture's members are destroyed, so Resources stops pointing at the
    // temporary folder while that folder object still exists.
    void TearDown() override { Resources::SetAssetsDir({}); }

    EngineIoTest::TempFolder _assets;
    HeadlessApp _app{540, 960};
    AudioSource* _source = nullptr;
    std::shared_ptr<AudioClip> _click;
};

TEST_F(HeadlessAudio, RecordsOneShotsAndLoops) {
    _source->PlayOneShot(_click);
    _app.Advance(0.25);
    _source->PlayOneShot(_click);  // overlaps the first
    _source->SetClip(Resources::LoadAudioClip("Sound/BGM/Music"));
    _source->loop = true;
    _source->Play();

    auto& plays = _app.Sounds().Plays();
    // An ASSERT, because the lines below index up to plays[2] and must not run on a shorter list.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clipPath, "Sound/SFX/ButtonClick");
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_DOUBLE_EQ(plays[0].time, 0);
    EXPECT_NEAR(plays[1].time, 0.25, 1e-6);  // fifteen frames of 1/60 s in single precision
    EXPECT_EQ(plays[2].clipPath, "Sound/BGM/Music");
    EXPECT_FALSE(plays[2].oneShot);
    EXPECT_TRUE(plays[2].loop);
}

TEST_F(HeadlessAudio, PlayingPausedAndStopped) {
    _source->SetClip(_click);
    _source->Play();
    EXPECT_TRUE(_source->IsPlaying());
    _source->Pause();
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_TRUE(_source->IsPaused());
    _app.Advance(1.0);  // a paused clip does not run out
    _source->UnPause();
    EXPECT_TRUE(_source->IsPlaying());
    _app.Advance(0.6);  // the half-second clip has ended
    EXPECT_FALSE(_source->IsPlaying());

    _source->loop = true;
    _source->Play();
    // Four times the clip's 0.5 s, so a source that ignored the loop flag would have run out long
    // before.
    _app.Advance(2.0);
    EXPECT_TRUE(_source->IsPlaying());  // looping
    _source->Stop();
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_FALSE(_source->IsPaused());
}

TEST_F(HeadlessAudio, DestroyingTheSourceStopsIt) {
    _source->SetClip(_click);
    _source->loop = true;
    _source->Play();
    _source->PlayOneShot(_click);
    EXPECT_EQ(_app.Sounds().SoundingVoices(), 2u);
    // No Advance follows, so both the looping voice and the one-shot have to end within Destroy
    // itself.
    _source->GetNode()->Destroy();
    EXPECT_EQ(_app.Sounds().SoundingVoices(), 0u);
}

TEST_F(HeadlessAudio, NoClipPlaysNothing) {
    _source->Play();
    _source->PlayOneShot(nullptr);
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_TRUE(_app.Sounds().Plays().empty());
}

}  // namespace
}  // namespace Engine
