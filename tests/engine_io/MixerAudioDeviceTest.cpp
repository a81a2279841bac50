#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/resources/AudioClip.h"
#include "tests/engine_io/TestSupport.h"

namespace Engine {
namespace {

// The real mixer on SDL's dummy audio driver.
class MixerDevice : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        _device = MixerAudioDevice::Open();
        ASSERT_NE(_device, nullptr);
    }
    void TearDown() override { _device.reset(); }

    AudioClip Clip(const std::string& name, double seconds) const {
        return AudioClip(name, _files.Write(name + ".wav", EngineIoTest::SilentWav(seconds, 22050)));
    }

    EngineIoTest::TempFolder _files;
    std::shared_ptr<MixerAudioDevice> _device;
};

// The background track streams instead of being decoded whole when it starts; every control of
// its voice still reaches it.
TEST_F(MixerDevice, ALoopedClipStreamsAndItsVoiceObeys) {
    AudioClip music = Clip("Music", 2.0);
    VoiceId voice = _device->Play(music, /*loop=*/true, 0.5f, false);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(_device->IsPlaying(voice));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    _device->SetVolume(voice, 1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    _device->Pause(voice);
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_FALSE(_device->IsPlaying(voice));
    EXPECT_TRUE(_device->IsPaused(voice));
    _device->Resume(voice);
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(_device->IsPlaying(voice));

    _device->Stop(voice);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FALSE(_device->IsPlaying(voice));
    EXPECT_FALSE(_device->IsPaused(voice));
}

TEST_F(MixerDevice, EffectsAndASecondLoopPlayOnChannelsBesideTheStream) {
    AudioClip music = Clip("Music", 2.0);
    AudioClip other = Clip("Other", 2.0);
    VoiceId click = _device->Play(other, /*loop=*/false, 1.0f, true);
    EXPECT_TRUE(_device->IsPlaying(click));
    EXPECT_FALSE(Mix_PlayingMusic());  // a one-shot never takes the stream

    VoiceId first = _device->Play(music, true, 1.0f, false);
    VoiceId second = _device->Play(other, true, 1.0f, false);
    ASSERT_NE(second, 0u);
    EXPECT_TRUE(_device->IsPlaying(first));
    EXPECT_TRUE(_device->IsPlaying(second));

    // Each voice answers for itself: the channel's loop is not the stream's.
    _device->Pause(second);
    EXPECT_TRUE(_device->IsPaused(second));
    EXPECT_TRUE(_device->IsPlaying(first));
    _device->Stop(first);
    EXPECT_FALSE(_device->IsPlaying(first));
    EXPECT_TRUE(_device->IsPaused(second));

    // The stream is free again for the next track.
    VoiceId third = _device->Play(other, true, 1.0f, false);
    EXPECT_TRUE(Mix_PlayingMusic());
    _device->Stop(third);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(_device->IsPaused(second));
}

// Voices asked for before the output opens wait for it with what was done to them meanwhile,
// and sound under the same voice once it opens; one stopped meanwhile never sounds.
TEST_F(MixerDevice, VoicesAskedForBeforeTheOutputOpensStartWhenItOpens) {
    _device.reset();
    std::shared_ptr<MixerAudioDevice> device = MixerAudioDevice::OpenLater();
    AudioClip music = Clip("Music", 2.0);
    AudioClip other = Clip("Other", 2.0);
    VoiceId track = device->Play(music, /*loop=*/true, 0.5f, false);
    VoiceId held = device->Play(other, /*loop=*/true, 1.0f, false);
    VoiceId dropped = device->Play(other, /*loop=*/false, 1.0f, true);
    device->SetVolume(track, 0.25f);
    device->Pause(held);
    device->Stop(dropped);
    EXPECT_FALSE(device->OutputOpen());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);  // no output yet
    EXPECT_TRUE(device->IsPlaying(track));
    EXPECT_TRUE(device->IsPaused(held));
    EXPECT_FALSE(device->IsPlaying(dropped) || device->IsPaused(dropped));

    ASSERT_TRUE(device->OpenOutput());
    EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Playing(-1), 1);  // the held loop, paused on its channel; not the stopped effect
    EXPECT_TRUE(device->IsPlaying(track));
    EXPECT_TRUE(device->IsPaused(held));
    device->Resume(held);
    EXPECT_TRUE(device->IsPlaying(held));
    device->Stop(track);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FALSE(device->IsPlaying(track));
}

}  // namespace
}  // namespace Engine
