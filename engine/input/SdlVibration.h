#pragma once

#include <memory>

#include "engine/input/Vibration.h"

typedef struct _SDL_Haptic SDL_Haptic;
typedef struct _SDL_GameController SDL_GameController;

namespace Engine {

// The window's vibration: the first haptic device that can rumble (a phone's motor), else the
// first game controller with rumble.
class SdlVibration final : public Vibration {
public:
    // Null when the device has neither.
    static std::shared_ptr<SdlVibration> Open();
    ~SdlVibration() override;

    void Play(Pulse pulse) override;

private:
    SdlVibration(SDL_Haptic* haptic, SDL_GameController* controller)
        : _haptic(haptic), _controller(controller) {}

    SDL_Haptic* _haptic;
    SDL_GameController* _controller;
};

}  // namespace Engine
