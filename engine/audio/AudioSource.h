#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;

// Plays clips on the current audio device. `Play` runs the source's own clip (restarting
// it); `PlayOneShot` fires a clip beside whatever already sounds, any number at once.
// Pause, UnPause and Stop act on everything the source plays; disabling or destroying the
// source stops it. Layout fields: "clip" (resource path), "loop", "volume", "playOnAwake".
class AudioSource final : public Component {
public:
    bool loop = false;
    bool playOnAwake = false;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    // The source's own clip is sounding (a paused one is not).
    bool IsPlaying() const;
    bool IsPaused() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void BindReferences(SceneReferences& references) override;

private:
    // One-shots that have ended are forgotten.
    void Prune();

    std::shared_ptr<AudioClip> _clip;
    std::string _clipPath;  // the authored value
    float _volume = 1;
    VoiceId _voice = 0;
    std::vector<VoiceId> _oneShots;
};

}  // namespace Engine
