#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

// A playing sound, as handed out by the device. 0 is no voice.
using VoiceId = std::uint64_t;

// Where audio sources send their clips: the SDL mixer in the window, a silent recorder in
// headless runs. A voice that has finished or was stopped simply reads as not playing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // `oneShot` marks fire-and-forget effects (it changes nothing in how they sound; the
    // headless recorder reports it). Returns 0 when the clip cannot be played.
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume, bool oneShot) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Sounding now: started, not finished, not stopped and not paused.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;

    // The device audio sources use. Until a backend installs one, a silent recorder.
    static AudioDevice& Current();
    static void SetCurrent(std::shared_ptr<AudioDevice> device);
};

}  // namespace Engine
