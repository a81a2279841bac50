/*
 * Fills the table of mixer functions once, on the first Load, and hands out the same table from
 * then on. Outside the browser build the functions are looked up by name in a shared library
 * opened at run time; in the browser build their addresses are taken directly. Callers get either
 * a complete table or nullptr, not a partly filled one.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL2/SDL.h>

namespace Engine {

namespace {

#ifndef __EMSCRIPTEN__
constexpr const char* _FILE = "libSDL2_mixer-2.0.so.0";

// False (SDL's error set) when the library lacks the function.
template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    // The target type comes from the table's field, which is declared from the SDL_mixer header,
    // so the cast follows that function's signature.
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

// The chain stops at the first missing function, leaving SDL's error about that name. The fields
// filled by then point into a library that gets unloaded, so the table must not be used after a
// false result.
bool LoadInto(MixerLibrary& mix) {
    void* library = SDL_LoadObject(_FILE);
    if (!library) return false;
    const bool complete =
        Resolve(library, "Mix_OpenAudio", mix.OpenAudio) && Resolve(library, "Mix_Init", mix.Init) &&
        Resolve(library, "Mix_AllocateChannels", mix.AllocateChannels) &&
        Resolve(library, "Mix_CloseAudio", mix.CloseAudio) && Resolve(library, "Mix_Quit", mix.Quit) &&
        Resolve(library, "Mix_LoadWAV", mix.LoadWAV) && Resolve(library, "Mix_FreeChunk", mix.FreeChunk) &&
        Resolve(library, "Mix_LoadMUS", mix.LoadMUS) && Resolve(library, "Mix_FreeMusic", mix.FreeMusic) &&
        Resolve(library, "Mix_PlayChannel", mix.PlayChannel) &&
        Resolve(library, "Mix_HaltChannel", mix.HaltChannel) && Resolve(library, "Mix_Pause", mix.Pause) &&
        Resolve(library, "Mix_Resume", mix.Resume) && Resolve(library, "Mix_Paused", mix.Paused) &&
        Resolve(library, "Mix_Playing", mix.Playing) && Resolve(library, "Mix_Volume", mix.Volume) &&
        Resolve(library, "Mix_PlayMusic", mix.PlayMusic) &&
        Resolve(library, "Mix_HaltMusic", mix.HaltMusic) &&
        Resolve(library, "Mix_PauseMusic", mix.PauseMusic) &&
        Resolve(library, "Mix_ResumeMusic", mix.ResumeMusic) &&
        Resolve(library, "Mix_PausedMusic", mix.PausedMusic) &&
        Resolve(library, "Mix_PlayingMusic", mix.PlayingMusic) &&
        Resolve(library, "Mix_VolumeMusic", mix.VolumeMusic);
    // Kept loaded once complete: its functions are called until the program ends.
    if (!complete) SDL_UnloadObject(library);
    return complete;
}
#else
bool LoadInto(MixerLibrary& mix) {
    // Filled by position, so the order must match the struct's fields. Some neighbours share a
    // type, such as Pause and Resume, and swapping them would still compile.
    mix = {&Mix_OpenAudio,   &Mix_Init,         &Mix_AllocateChannels, &Mix_CloseAudio, &Mix_Quit,
           &Mix_LoadWAV,     &Mix_FreeChunk,    &Mix_LoadMUS,          &Mix_FreeMusic,  &Mix_PlayChannel,
           &Mix_HaltChannel, &Mix_Pause,        &Mix_Resume,           &Mix_Paused,     &Mix_Playing,
           &Mix_Volume,      &Mix_PlayMusic,    &Mix_HaltMusic,        &Mix_PauseMusic, &Mix_ResumeMusic,
           &Mix_PausedMusic, &Mix_PlayingMusic, &Mix_VolumeMusic};
    return true;
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Load() {
    static MixerLibrary mix{};
    // Runs once, even if several threads call together. A failure is remembered too, so later
    // calls return nullptr without trying again.
    static const bool loaded = LoadInto(mix);
    return loaded ? &mix : nullptr;
}

}  // namespace Engine
