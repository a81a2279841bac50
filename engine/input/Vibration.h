#pragma once

#include <memory>

namespace Engine {

// Where a short vibration goes: the device's haptic motor or a game controller's rumble in the
// window, a recorder in headless runs. Where there is none, nothing is installed and a pulse is
// simply not felt.
class Vibration {
public:
    struct Pulse {
        float strength = 0;    // 0..1
        int milliseconds = 0;  // how long the motor runs
    };

    virtual ~Vibration() = default;
    virtual void Play(Pulse pulse) = 0;

    // The installed device, null while there is none.
    static Vibration* Current();
    static void SetCurrent(std::shared_ptr<Vibration> device);
};

}  // namespace Engine
