#pragma once

#include <SDL2/SDL_mixer.h>

namespace Engine {

// The SDL_mixer functions the mixer device calls. The desktop build loads the library when the
// audio output first opens instead of at the program's start: with its decoders it brings
// fourteen libraries nothing else of the program needs (a MIDI synthesiser, a module player and
// a sound server's client among them), whose loading costs every start a few milliseconds
// before `main`, for a window that may close at its first frame. The browser build links it.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_Init) Init;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Paused) Paused;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_PausedMusic) PausedMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;

    // The library's functions, loaded at the first call and kept for the rest of the run;
    // nullptr when it cannot be loaded (SDL's error text says why).
    static const MixerLibrary* Load();
};

}  // namespace Engine
