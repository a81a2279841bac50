/*
 * Plays clips through SDL_mixer, reached by the function table that OpenOutput loads. Before that,
 * Play only queues a request under a fresh voice id; afterwards Start puts it on the music stream
 * or on a channel. Each later call looks a voice up in the same order: waiting list, stream,
 * channel. A voice found in none of them has ended, and the call does nothing or answers false.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/resources/AudioClip.h"

namespace Engine {

namespace {
constexpr int _CHANNELS = 32;
// Samples per channel in each buffer the device plays. Closing the device waits for its thread
// to play out two of them (about 23 ms each at 1024), and a sound started waits for the one
// playing: half that keeps both short at twice the wake-ups of the device's thread.
constexpr int _BUFFER_SAMPLES = 512;

int MixVolume(float volume) {
    // Scales 0..1 to the mixer's 0..128: 0.5 gives 64, and 0.3 gives 38.4, rounded to 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A template so that the const and non-const WaitingVoice share it. The pointer leads into the
// vector and holds only until the list changes.
template <typename Voices>
auto* FindWaiting(Voices& waiting, VoiceId voice) {
    auto it =
        std::find_if(waiting.begin(), waiting.end(), [voice](const auto& w) { return w.voice == voice; });
    return it == waiting.end() ? nullptr : &*it;
}
}  // namespace

std::shared_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    std::shared_ptr<MixerAudioDevice> device = OpenLater();
    // When opening fails the device is dropped here; its destructor returns at once because _open
    // is still false.
    return device->OpenOutput() ? device : nullptr;
}

std::shared_ptr<MixerAudioDevice> MixerAudioDevice::OpenLater() {
    return std::shared_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

bool MixerAudioDevice::OpenOutput() {
    // Either outcome is final: a second call neither reopens the output nor retries a failed one.
    if (_open || _silent) return _open;
    _mix = MixerLibrary::Load();
    // The steps run in this order and stop at the first failure, so the logged SDL error belongs
    // to that step.
    if (!_mix || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        _mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, _BUFFER_SAMPLES) != 0) {
        Log::Warning(std::string("Audio: no output device, running silent (") + SDL_GetError() + ")");
        _silent = true;
        _waiting.clear();
        return false;
    }
    _open = true;
    _mix->Init(MIX_INIT_OGG);
    // Sized by the number of channels the mixer reports, so a channel number indexes this list
    // directly.
    _channelVoice.assign(static_cast<std::size_t>(_mix->AllocateChannels(_CHANNELS)), 0);
    // The list is emptied before the voices start. Otherwise Pause would still find the voice
    // waiting and only set its flag, leaving the sound running.
    for (const Waiting& waiting : std::exchange(_waiting, {}))
        if (Start(waiting.voice, waiting.file, waiting.loop, waiting.volume) && waiting.paused)
            Pause(waiting.voice);
    return true;
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!_open) return;
    // Silent at once: the device's thread plays nothing more while the mixer closes.
    SDL_PauseAudio(1);
    // Playback halts before the music and chunks it reads are freed, and both are freed before the
    // mixer closes. Files that failed to load are null entries, which the mixer's free functions
    // accept.
    _mix->HaltMusic();
    _mix->HaltChannel(-1);
    for (auto& [file, stream] : _streams) _mix->FreeMusic(stream);
    for (auto& [file, chunk] : _chunks) _mix->FreeChunk(chunk);
    _mix->CloseAudio();
    _mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudioDevice::Play(const AudioClip& clip, bool loop, float volume, bool /*oneShot*/) {
    if (_silent) return 0;
    // Numbering starts at 1, so no voice gets the 0 that means none, and an id given out while
    // waiting stays the same once the output opens.
    const VoiceId voice = _nextVoice++;
    std::string file = clip.File().string();
    if (!_open) {
        _waiting.push_back({voice, std::move(file), loop, volume, false});
        return voice;
    }
    return Start(voice, file, loop, volume) ? voice : 0;
}

bool MixerAudioDevice::Start(VoiceId voice, const std::string& file, bool loop, float volume) {
    // Only loops try the stream. If it is taken or cannot play the file, the loop goes on below as
    // a decoded chunk on a channel.
    if (loop && PlayStream(file, volume)) {
        _streamVoice = voice;
        return true;
    }
    auto it = _chunks.find(file);
    if (it == _chunks.end()) {
        Mix_Chunk* chunk = _mix->LoadWAV(file.c_str());
        if (!chunk) Log::Error("Audio: cannot decode \"" + file + "\": " + SDL_GetError());
        // A failed decode is stored as null too, so the file is tried and logged once, and later
        // plays of it end at the check below.
        it = _chunks.emplace(file, chunk).first;
    }
    if (!it->second) return false;
    // Channel -1 asks for the first free one. The last argument counts repeats: -1 loops without
    // end, 0 plays once.
    int channel = _mix->PlayChannel(-1, it->second, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(_channelVoice.size())) return false;  // every channel busy
    // A channel keeps the volume of its previous sound, so it is set at every start.
    _mix->Volume(channel, MixVolume(volume));
    // Overwrites the voice that used this channel before; ChannelOf no longer finds that one.
    _channelVoice[static_cast<std::size_t>(channel)] = voice;
    return true;
}

MixerAudioDevice::Waiting* MixerAudioDevice::WaitingVoice(VoiceId voice) {
    return FindWaiting(_waiting, voice);
}

const MixerAudioDevice::Waiting* MixerAudioDevice::WaitingVoice(VoiceId voice) const {
    return FindWaiting(_waiting, voice);
}

bool MixerAudioDevice::PlayStream(const std::string& file, float volume) {
    if (IsStream(_streamVoice)) return false;
    auto it = _streams.find(file);
    // A null result is kept as well, so a file that cannot stream is not opened again.
    if (it == _streams.end()) it = _streams.emplace(file, _mix->LoadMUS(file.c_str())).first;
    if (!it->second || _mix->PlayMusic(it->second, -1) != 0) return false;
    _mix->VolumeMusic(MixVolume(volume));
    return true;
}

bool MixerAudioDevice::IsStream(VoiceId voice) const {
    // A paused stream still counts as playing for the mixer.
    return voice != 0 && voice == _streamVoice && _mix->PlayingMusic();
}

// An entry stays in the list after its sound ends, so the mixer is asked whether the channel is
// still active. Paused channels count as active there, which is why IsPlaying and IsPaused ask for
// the pause separately.
int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    if (it == _channelVoice.end()) return -1;
    int channel = static_cast<int>(it - _channelVoice.begin());
    return _mix->Playing(channel) ? channel : -1;
}

// Before the output opens _mix is null. An unknown voice still does not reach it, because
// _streamVoice is 0 and _channelVoice is empty, so both lookups fail first.
void MixerAudioDevice::Pause(VoiceId voice) {
    if (Waiting* waiting = WaitingVoice(voice))
        waiting->paused = true;
    else if (IsStream(voice))
        _mix->PauseMusic();
    else if (int channel = ChannelOf(voice); channel >= 0)
        _mix->Pause(channel);
}

void MixerAudioDevice::Resume(VoiceId voice) {
    if (Waiting* waiting = WaitingVoice(voice))
        waiting->paused = false;
    else if (IsStream(voice))
        _mix->ResumeMusic();
    else if (int channel = ChannelOf(voice); channel >= 0)
        _mix->Resume(channel);
}

void MixerAudioDevice::Stop(VoiceId voice) {
    if (Waiting* waiting = WaitingVoice(voice)) {
        // The pointer's distance from the start of the vector is the index to erase; the voice
        // will then not start when the output opens.
        _waiting.erase(_waiting.begin() + (waiting - _waiting.data()));
    } else if (IsStream(voice)) {
        _mix->HaltMusic();
        _streamVoice = 0;
    } else if (int channel = ChannelOf(voice); channel >= 0) {
        _mix->HaltChannel(channel);
        _channelVoice[static_cast<std::size_t>(channel)] = 0;
    }
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Waiting* waiting = WaitingVoice(voice))
        waiting->volume = volume;
    else if (IsStream(voice))
        _mix->VolumeMusic(MixVolume(volume));
    else if (int channel = ChannelOf(voice); channel >= 0)
        _mix->Volume(channel, MixVolume(volume));
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const {
    if (const Waiting* waiting = WaitingVoice(voice)) return !waiting->paused;
    if (IsStream(voice)) return !_mix->PausedMusic();
    int channel = ChannelOf(voice);
    return channel >= 0 && !_mix->Paused(channel);
}

bool MixerAudioDevice::IsPaused(VoiceId voice) const {
    if (const Waiting* waiting = WaitingVoice(voice)) return waiting->paused;
    if (IsStream(voice)) return _mix->PausedMusic();
    int channel = ChannelOf(voice);
    return channel >= 0 && _mix->Paused(channel);
}

}  // namespace Engine
