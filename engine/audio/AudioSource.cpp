/*
 * Turns a component's calls into voices on whichever device is current at that moment. The
 * source's own clip has one voice id, 0 when there is none, and the one-shots have a list of ids
 * beside it. An id may outlive its sound, since the device then just answers that it is not
 * playing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"

namespace Engine {

BJ_REGISTER_COMPONENT(AudioSource);

// A voice already sounding goes on with the old clip until the next Play or Stop.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    _clipPath = _clip ? _clip->Path() : std::string();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // Only the own clip follows the change; one-shots keep the volume they started with.
    if (_voice) AudioDevice::Current().SetVolume(_voice, _volume);
}

void AudioSource::Play() {
    AudioDevice& device = AudioDevice::Current();
    // The old voice must stop before its id is overwritten, or it would sound on with nothing here
    // able to stop it.
    if (_voice) device.Stop(_voice);
    _voice = _clip ? device.Play(*_clip, loop, _volume, false) : 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    // Ended ids are dropped before each addition, so the list does not grow with every effect
    // fired.
    Prune();
    // The scale multiplies the source's volume: 0.5 with a scale of 0.5 plays at 0.25. A returned
    // 0 means nothing started and is not stored.
    if (VoiceId voice = AudioDevice::Current().Play(*clip, false, _volume * volumeScale, true))
        _oneShots.push_back(voice);
}

void AudioSource::Pause() {
    AudioDevice& device = AudioDevice::Current();
    if (_voice) device.Pause(_voice);
    for (VoiceId voice : _oneShots) device.Pause(voice);
}

void AudioSource::UnPause() {
    AudioDevice& device = AudioDevice::Current();
    if (_voice) device.Resume(_voice);
    for (VoiceId voice : _oneShots) device.Resume(voice);
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Current();
    if (_voice) device.Stop(_voice);
    for (VoiceId voice : _oneShots) device.Stop(voice);
    _voice = 0;
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return _voice && AudioDevice::Current().IsPlaying(_voice);
}

bool AudioSource::IsPaused() const {
    return _voice && AudioDevice::Current().IsPaused(_voice);
}

void AudioSource::Prune() {
    AudioDevice& device = AudioDevice::Current();
    // A paused voice reads as not playing, so both states are asked; otherwise UnPause would lose
    // it.
    std::erase_if(_oneShots,
                  [&](VoiceId voice) { return !device.IsPlaying(voice) && !device.IsPaused(voice); });
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::BindReferences(SceneReferences& references) {
    references.Bind("clip", _clipPath);
    references.Bind("loop", loop);
    references.Bind("playOnAwake", playOnAwake);
    // Bound through a local so that a value read from a layout is clamped to 0..1 before it is
    // kept.
    float volume = _volume;
    references.Bind("volume", volume);
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (references.GetMode() != SceneReferences::Mode::Capture)
        _clip = _clipPath.empty() ? nullptr : Resources::LoadAudioClip(_clipPath);
}

}  // namespace Engine
