#pragma once

namespace SoundGen {

// Sine and exponential built from + - * / only. The committed sound files must come out
// byte-identical on any machine, and the C library's sin and exp may differ in the last bit
// between versions; these are exact IEEE arithmetic, so they do not.
class DspMath {
public:
    static constexpr double Pi = 3.14159265358979323846;
    static constexpr double Ln2 = 0.69314718055994530942;
    static constexpr double Ln10 = 2.30258509299404568402;

    // Sine of an angle given in turns (1.0 = one full cycle), so oscillators can pass
    // frequency * time directly.
    static double Sine(double turns);
    static double Cosine(double turns) { return Sine(turns + 0.25); }
    static double Exp(double x);
    // 2^(semitones / 12): frequency ratio of an interval.
    static double Semitones(double semitones) { return Exp(semitones / 12.0 * Ln2); }
    // Frequency in hertz of a note number (69 = A above middle C = 440 Hz).
    static double NoteHz(double note) { return 440.0 * Semitones(note - 69.0); }
    static double DbToGain(double db) { return Exp(db / 20.0 * Ln10); }
};

}  // namespace SoundGen
