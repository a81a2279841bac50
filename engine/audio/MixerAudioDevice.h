#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Engine {

struct MixerLibrary;

// The real device: SDL_mixer channels, one voice per channel. Decoded clips are kept by file
// for the rest of the run (the game has a handful of short effects and one music track).
//
// A looped clip is a background track: it streams through the mixer's one music stream,
// decoded and resampled a little at a time as it sounds, so that starting it costs neither a
// whole-file decode on the calling thread nor the memory of the decoded track. A second looped
// clip while the stream is taken plays on a channel like any other.
//
// The output may open later than the device is made (OpenLater): opening it costs start-up
// time, and closing it waits for the device's thread to play out its buffers, which a window
// closed at its first frame would pay for nothing. Until then a voice is kept as it was asked
// for, with its volume and pause; opening starts the ones not stopped meanwhile, under the same
// voice, so their holders never notice.
class MixerAudioDevice final : public AudioDevice {
public:
    // Opens the audio output; nullptr (logged) when there is none, so the game runs silent.
    static std::shared_ptr<MixerAudioDevice> Open();
    // A device whose output opens at its OpenOutput.
    static std::shared_ptr<MixerAudioDevice> OpenLater();
    ~MixerAudioDevice() override;

    // Opens the output once and starts the voices waiting for it. False (logged) when there is
    // none: the waiting voices are dropped and the device stays silent.
    bool OpenOutput();
    bool OutputOpen() const { return _open; }

    VoiceId Play(const AudioClip& clip, bool loop, float volume, bool oneShot) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;

private:
    // A voice asked for before the output opened.
    struct Waiting {
        VoiceId voice;
        std::string file;
        bool loop;
        float volume;
        bool paused;
    };

    MixerAudioDevice() = default;
    // Starts the file under `voice`; false when it cannot be played.
    bool Start(VoiceId voice, const std::string& file, bool loop, float volume);
    // The voice waiting for the output, or nullptr.
    Waiting* WaitingVoice(VoiceId voice);
    const Waiting* WaitingVoice(VoiceId voice) const;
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
    std::vector<Waiting> _waiting;
    const MixerLibrary* _mix = nullptr;  // loaded as the output opens
    bool _open = false;
    bool _silent = false;  // the output could not be opened
};

}  // namespace Engine
