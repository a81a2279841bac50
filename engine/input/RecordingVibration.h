#pragma once

#include <vector>

#include "engine/input/Vibration.h"

namespace Engine {

// The headless backend's vibration: it keeps every pulse asked for, in order.
class RecordingVibration final : public Vibration {
public:
    void Play(Pulse pulse) override { _pulses.push_back(pulse); }
    const std::vector<Pulse>& Pulses() const { return _pulses; }

private:
    std::vector<Pulse> _pulses;
};

}  // namespace Engine
