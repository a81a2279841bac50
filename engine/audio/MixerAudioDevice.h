#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace Engine {

// The real device: SDL_mixer channels, one voice per channel. Decoded clips are kept by file
// for the rest of the run (the game has a handful of short effects and one music track).
class MixerAudioDevice final : public AudioDevice {
public:
    // Opens the audio output; nullptr (logged) when there is none, so the game runs silent.
    static std::shared_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;

    VoiceId Play(const AudioClip& clip, bool loop, float volume, bool oneShot) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;

private:
    MixerAudioDevice() = default;
    // The channel a voice still owns, or -1 once it finished and the channel was reused.
    int ChannelOf(VoiceId voice) const;

    std::map<std::string, Mix_Chunk*> _chunks;
    std::vector<VoiceId> _channelVoice;  // by channel: the voice last started on it
    VoiceId _nextVoice = 1;
};

}  // namespace Engine
