#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace Engine {

// One request to play a clip, as the headless backend saw it.
struct AudioPlayRecord {
    std::string clipPath;  // the clip's resource path
    bool oneShot = false;
    bool loop = false;
    float volume = 1;
    double time = 0;  // seconds of the device's clock when it started
};

// The silent device: it plays nothing but keeps a list of what was asked for, and tracks
// each voice's state on its own clock (advanced by the headless backend) so that
// "is it playing?" answers like a real device. A non-looping WAV voice ends after the clip's
// length; the length of other formats is not decoded, so such voices sound until stopped.
class RecordingAudioDevice final : public AudioDevice {
public:
    VoiceId Play(const AudioClip& clip, bool loop, float volume, bool oneShot) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;

    // Moves the device's clock on; paused voices do not age.
    void Advance(double seconds);
    double Time() const { return _time; }
    // Voices started and not yet ended, stopped or paused.
    std::size_t SoundingVoices() const;

    const std::vector<AudioPlayRecord>& Plays() const { return _plays; }
    void ClearPlays() { _plays.clear(); }

private:
    struct Voice {
        std::optional<double> remainingSeconds;  // none: until stopped
        bool paused = false;
        float volume = 1;
    };
    double _time = 0;
    VoiceId _nextVoice = 1;
    std::map<VoiceId, Voice> _voices;  // only voices that have not ended
    std::vector<AudioPlayRecord> _plays;
    std::map<std::string, std::optional<double>> _lengths;  // by file
};

}  // namespace Engine
