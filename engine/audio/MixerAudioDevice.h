#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Engine {

// The real device: SDL_mixer channels, one voice per channel. Decoded clips are kept by file
// for the rest of the run (the game has a handful of short effects and one music track).
//
// A looped clip is a background track: it streams through the mixer's one music stream,
// decoded and resampled a little at a time as it sounds, so that starting it costs neither a
// whole-file decode on the calling thread nor the memory of the decoded track. A second looped
// clip while the stream is taken plays on a channel like any other.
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
    // True when the voice is the one on the music stream and the stream still sounds or is paused.
    bool IsStream(VoiceId voice) const;
    // Starts the clip on the music stream; false when the stream is taken or cannot open the file.
    bool PlayStream(const std::string& file, float volume);

    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::string, Mix_Music*> _streams;  // by file; none (nullptr) when it cannot stream
    VoiceId _streamVoice = 0;
    std::vector<VoiceId> _channelVoice;  // by channel: the voice last started on it
    VoiceId _nextVoice = 1;
};

}  // namespace Engine
