#pragma once

#include "tools/soundgen/AudioBuffer.h"

namespace SoundGen {

// The table's background music: eight bars of a relaxed swing tune (piano chords, walking
// bass, vibraphone melody, soft ride and brushes) in stereo at 22050 Hz, 24 s, peaking at
// -6 dBFS. Rendered on a looping buffer, so its last sample flows into its first.
class MusicLoop {
public:
    static constexpr int SampleRate = 22050;
    static constexpr double PeakDb = -6.0;
    static constexpr double BeatsPerMinute = 80.0;
    static constexpr int Bars = 8;

    // The loop as the game plays it.
    static AudioBuffer Render();
    // The tune played `repeats` times back to back in the room, at its mixing level, before
    // the peak is set. A looping mix of one repeat is what every repeat in the middle of an
    // endless performance sounds like; an open mix is a performance that starts from silence.
    static AudioBuffer Mix(AudioBuffer::Ends ends, int repeats);
    static double Seconds();
};

}  // namespace SoundGen
