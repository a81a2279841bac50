/*
 * Stands in for a real output by bookkeeping alone. Play logs the request and adds a voice;
 * Advance moves the clock and removes voices whose time has run out. A voice exists exactly as
 * long as it is in the map, so the queries only need a lookup and the paused flag, and calls on an
 * ended voice do nothing.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <SDL2/SDL.h>

#include "engine/resources/AudioClip.h"

namespace Engine {

namespace {
// Reads a WAV file's length from its decoded size; none when it cannot be decoded here.
std::optional<double> WavLength(const std::filesystem::path& file) {
    // The comparison is case-sensitive: a file ending in ".WAV" has no known length.
    if (file.extension() != ".wav") return std::nullopt;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) return std::nullopt;
    // Only the byte count is needed, so the samples are freed at once.
    SDL_FreeWAV(buffer);
    // For 16-bit stereo at 44100 Hz this is 44100 * 2 * 2 = 176400, so 88200 bytes last 0.5
    // seconds.
    double bytesPerSecond =
        static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    if (bytesPerSecond <= 0) return std::nullopt;
    return length / bytesPerSecond;
}
}  // namespace

VoiceId RecordingAudioDevice::Play(const AudioClip& clip, bool loop, float volume, bool oneShot) {
    _plays.push_back({clip.Path(), oneShot, loop, volume, _time});
    auto known = _lengths.find(clip.File().string());
    // Each file is measured once. An unknown length is stored as well, so a file that cannot be
    // decoded is not read again.
    if (known == _lengths.end()) known = _lengths.emplace(clip.File().string(), WavLength(clip.File())).first;
    Voice voice;
    // A loop keeps no remaining time, so Advance does not end it.
    if (!loop) voice.remainingSeconds = known->second;
    voice.volume = volume;
    VoiceId id = _nextVoice++;
    _voices[id] = voice;
    return id;
}

void RecordingAudioDevice::Pause(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = true;
}

void RecordingAudioDevice::Resume(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = false;
}

void RecordingAudioDevice::Stop(VoiceId voice) {
    _voices.erase(voice);
}

void RecordingAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && !it->second.paused;
}

bool RecordingAudioDevice::IsPaused(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && it->second.paused;
}

std::size_t RecordingAudioDevice::SoundingVoices() const {
    std::size_t count = 0;
    for (auto& [id, voice] : _voices)
        if (!voice.paused) ++count;
    return count;
}

// A voice with 0.5 seconds left, advanced by 0.2 three times, goes to 0.3, then 0.1, then below
// zero and is removed. Paused voices and those without a length are passed over, though the clock
// itself still moves.
void RecordingAudioDevice::Advance(double seconds) {
    _time += seconds;
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        if (!voice.paused && voice.remainingSeconds) {
            *voice.remainingSeconds -= seconds;
            if (*voice.remainingSeconds <= 0) {
                // Erasing returns the next voice, so the step at the end of the loop must be
                // skipped or one voice would miss its turn.
                it = _voices.erase(it);
                continue;
            }
        }
        ++it;
    }
}

}  // namespace Engine
