/*
 * Plays pulses through SDL on a single device chosen at opening. Open starts the subsystems and
 * tries haptic devices before controllers; the object then owns the device and the subsystem
 * reference until it is destroyed.
 */
#include "engine/input/SdlVibration.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr Uint32 _SUBSYSTEMS = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;

SDL_Haptic* OpenHaptic() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic == nullptr) continue;
        // The simple rumble call in Play needs a device that supports rumble and has been
        // initialised for it; others are closed before the search goes on.
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) return haptic;
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

SDL_GameController* OpenController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Joystick indices also cover devices that SDL has no controller mapping for.
        if (SDL_IsGameController(i) != SDL_TRUE) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller == nullptr) continue;
        if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) return controller;
        SDL_GameControllerClose(controller);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<SdlVibration> SdlVibration::Open() {
    if (SDL_InitSubSystem(_SUBSYSTEMS) != 0) {
        Log::Debug(std::string("Vibration: none: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Haptic* haptic = OpenHaptic();
    SDL_GameController* controller = haptic == nullptr ? OpenController() : nullptr;
    if (haptic == nullptr && controller == nullptr) {
        // Gives back the reference taken above, since no object will exist to do it.
        SDL_QuitSubSystem(_SUBSYSTEMS);
        return nullptr;
    }
    // Exactly one of the two pointers is set here, which Play relies on.
    return std::shared_ptr<SdlVibration>(new SdlVibration(haptic, controller));
}

SdlVibration::~SdlVibration() {
    // The device is closed before its subsystem is shut down.
    if (_haptic != nullptr) SDL_HapticClose(_haptic);
    if (_controller != nullptr) SDL_GameControllerClose(_controller);
    SDL_QuitSubSystem(_SUBSYSTEMS);
}

void SdlVibration::Play(Pulse pulse) {
    const float strength = std::clamp(pulse.strength, 0.0f, 1.0f);
    // A negative length becomes 0; cast directly to unsigned it would turn into a very long pulse.
    const auto milliseconds = static_cast<Uint32>(std::max(pulse.milliseconds, 0));
    if (_haptic != nullptr) {
        SDL_HapticRumblePlay(_haptic, strength, milliseconds);
    } else {
        // Scales to the full 16-bit range: 0.5 gives 32767, the fraction being dropped.
        const auto motor = static_cast<Uint16>(strength * 0xFFFF);
        SDL_GameControllerRumble(_controller, motor, motor, milliseconds);
    }
}

}  // namespace Engine
