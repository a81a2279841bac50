/*
 * Plays effects and looping music and keeps the two mute settings. Effects share one source on the
 * manager's own node, while each music track gets a channel on a child node whose name is the clip
 * path. That name is the key by which pause, resume and stop find the channel again, so renaming a
 * node cuts it off from them. Muting effects blocks new ones; muting music pauses channels, which
 * keeps them ready to go on.
 */
#include "services/TarnSound2DManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"

namespace TarnFramework::Sound {

namespace {

// Line("Awake", "x") gives TarnSound2DManager:Awake:message = "x".
std::string Line(std::string_view step, std::string_view message) {
    std::string line(TarnSound2DManager::CLASS_NAME);
    line.append(":").append(step).append(":message = \"").append(message).append("\"");
    return line;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void TarnSound2DManager::Awake() {
    if (!ClaimInstance()) return;
    // The capacity is no limit: the pool grows past 10. Callers are handed source pointers, not
    // references into the vector, so growth does not disturb them.
    _soundObjectPools.reserve(PoolCapacity);
    const Engine::KeyValueStore& settings = Engine::KeyValueStore::Current();
    // Only a stored 1 mutes; a missing key falls back to 0, sound on.
    _isMuteSound = settings.GetInt(KEY_MUTE_SOUND, 0) == 1;
    _isMuteBGM = settings.GetInt(KEY_MUTE_BGM, 0) == 1;
    Engine::Log::Info(Line("Awake", std::string("is enable sound ") + TrueFalse(!_isMuteSound) +
                                        " & is enable BGM " + TrueFalse(!_isMuteBGM)));
}

void TarnSound2DManager::PlaySound(std::string_view path) {
    if (_isMuteSound) {
        Engine::Log::Info(
            Line("PlaySound", "Cant play " + std::string(path) + " since sound had been muted"));
        return;
    }
    auto* source = GetNode()->GetComponent<Engine::AudioSource>();
    // The shared source is added on the first effect that is not muted.
    if (source == nullptr) source = GetNode()->AddComponent<Engine::AudioSource>();
    // A clip that fails to load is skipped without a sound.
    if (auto clip = Engine::Resources::LoadAudioClip(path)) source->PlayOneShot(clip);
}

void TarnSound2DManager::PlayBgm(std::string_view path) {
    Engine::AudioSource* channel = GetUnuseAudio();
    channel->SetClip(Engine::Resources::LoadAudioClip(path));
    channel->GetNode()->SetName(std::string(path));
    channel->loop = true;
    channel->Play();
    // A muted track is still started and then paused, so that SetMuteBGM(false) has something to
    // continue.
    if (_isMuteBGM) {
        channel->Pause();
        Engine::Log::Info(Line("PlayBgm", "Cant play " + std::string(path) + " since BGM had been muted"));
    }
}

void TarnSound2DManager::PauseBgm(std::string_view path) {
    if (auto* channel = GetPlayingAudio(path)) channel->Pause();
}

void TarnSound2DManager::ResumeBgm(std::string_view path) {
    if (_isMuteBGM) return;
    // Looks up by active node rather than by playing state, because a paused channel does not
    // count as playing and GetPlayingAudio would miss it.
    if (auto* channel = GetActiveAudio(path)) channel->UnPause();
}

void TarnSound2DManager::StopBgm(std::string_view path) {
    if (auto* channel = GetPlayingAudio(path)) channel->Stop();
}

void TarnSound2DManager::SetMuteSound(bool mute) {
    // Takes effect at the next PlaySound; effects already sounding are not touched here.
    _isMuteSound = mute;
    Engine::KeyValueStore& settings = Engine::KeyValueStore::Current();
    settings.SetInt(KEY_MUTE_SOUND, mute ? 1 : 0);
    settings.Save();
}

void TarnSound2DManager::SetMuteBGM(bool mute) {
    _isMuteBGM = mute;
    Engine::KeyValueStore& settings = Engine::KeyValueStore::Current();
    settings.SetInt(KEY_MUTE_BGM, mute ? 1 : 0);
    settings.Save();
    for (const auto& channel : _soundObjectPools) {
        // Skips channels whose source is gone and pooled ones not yet handed out.
        if (!channel || !channel->GetNode()->ActiveSelf()) continue;
        if (mute)
            channel->Pause();
        else
            channel->UnPause();
    }
}

Engine::AudioSource* TarnSound2DManager::GetActiveAudio(std::string_view path) const {
    for (const auto& channel : _soundObjectPools)
        if (channel && channel->GetNode()->ActiveSelf() && channel->GetNode()->Name() == path)
            return channel.Get();
    return nullptr;
}

Engine::AudioSource* TarnSound2DManager::GetPlayingAudio(std::string_view path) const {
    Engine::AudioSource* channel = GetActiveAudio(path);
    return channel != nullptr && channel->IsPlaying() ? channel : nullptr;
}

// Hands out an inactive, silent channel or makes one. Activating it is what reserves it: the next
// call passes it over, and GetActiveAudio can see it.
Engine::AudioSource* TarnSound2DManager::GetUnuseAudio() {
    Engine::AudioSource* free = nullptr;
    for (const auto& channel : _soundObjectPools) {
        if (channel && !channel->GetNode()->ActiveSelf() && !channel->IsPlaying()) {
            free = channel.Get();
            break;
        }
    }
    if (free == nullptr) free = CreateAudio();
    free->GetNode()->SetActive(true);
    return free;
}

Engine::AudioSource* TarnSound2DManager::CreateAudio() {
    Engine::Node* node = GetNode()->CreateChild("Channel");
    node->localPosition = {0, 0, 0};
    node->localScale = {1, 1, 1};
    auto* source = node->GetComponent<Engine::AudioSource>();
    if (source == nullptr) source = node->AddComponent<Engine::AudioSource>();
    // The channel joins the pool inactive, with playOnAwake cleared before GetUnuseAudio activates
    // the node, so that only an explicit Play starts it.
    node->SetActive(false);
    source->playOnAwake = false;
    _soundObjectPools.emplace_back(source);
    return source;
}

}  // namespace TarnFramework::Sound
