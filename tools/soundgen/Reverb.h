#pragma once

#include "tools/soundgen/AudioBuffer.h"

namespace SoundGen {

// A small room: parallel damped comb filters into series all-pass filters, one bank per
// channel with slightly different lengths so a stereo buffer gets width.
class Reverb {
public:
    // `room` in [0, 1) sets how long the tail rings; `damping` in [0, 1) how dark it gets;
    // `wet` is the level of the reverberated signal added on top of the dry one.
    Reverb(double room, double damping, double wet) : _room(room), _damping(damping), _wet(wet) {}

    // Adds the reverberation to the buffer in place. A looping buffer is run through twice
    // and keeps the second pass, so the tail of its end already rings at its start.
    void Apply(AudioBuffer& buffer) const;

private:
    double _room;
    double _damping;
    double _wet;
};

}  // namespace SoundGen
