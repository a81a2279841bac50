#include "tools/soundgen/MusicLoop.h"

#include <array>
#include <vector>

#include "tools/soundgen/DspMath.h"
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Reverb.h"

namespace SoundGen {

namespace {

constexpr double kBeat = 60.0 / MusicLoop::BeatsPerMinute;  // seconds
constexpr double kSwing = 2.0 / 3.0;                        // the off-beat eighth falls at 2/3 of the beat
constexpr int kBeatsPerBar = 4;

// Where each part sits in the stereo picture.
constexpr double kPianoPan = -0.3;
constexpr double kVibesPan = 0.3;
constexpr double kRidePan = 0.4;
constexpr double kBrushPan = -0.15;
constexpr double kBassPan = 0.0;

// One chord per bar, voiced without the root (the bass has it) in the middle register:
// I - vi - ii - V - iii - VI7 - ii - V7b9, a turnaround that leads back into the first bar.
constexpr std::array<std::array<int, 4>, MusicLoop::Bars> kChords = {{
    {57, 60, 64, 67},  // F major 9
    {53, 57, 60, 64},  // D minor 9
    {58, 62, 65, 69},  // G minor 9
    {58, 62, 64, 69},  // C 13
    {55, 59, 60, 64},  // A minor 11
    {54, 59, 60, 64},  // D 13
    {58, 62, 65, 69},  // G minor 9
    {58, 61, 64, 69},  // C 13 flat 9
}};

// Four walking quarter notes per bar, each bar's last note leading by step into the next root.
constexpr std::array<std::array<int, 4>, MusicLoop::Bars> kBassLine = {{
    {41, 45, 48, 49},
    {50, 48, 45, 42},
    {43, 46, 50, 49},
    {48, 46, 43, 46},
    {45, 48, 52, 51},
    {50, 48, 45, 44},
    {43, 45, 46, 47},
    {48, 46, 43, 42},
}};

struct Hit {
    double beat;    // from the start of the bar
    double length;  // beats
    double velocity;
};

// Two comping figures, played in turn: on the beat, then pushed on the off-beats. Four notes
// at a time, so each is kept soft enough for the melody to sing over the chord.
const std::array<std::vector<Hit>, 2> kComping = {{
    {{0.0, 1.5, 0.32}, {1.0 + kSwing, 0.9, 0.26}},
    {{kSwing, 1.2, 0.29}, {2.0 + kSwing, 1.0, 0.27}},
}};

struct MelodyNote {
    int bar;
    double beat;
    int note;
    double length;  // beats
};

const std::vector<MelodyNote> kMelody = {
    {0, 1.0 + kSwing, 69, 0.33}, {0, 2.0, 72, 1.0},           {0, 3.0, 76, 1.5},
    {1, kSwing, 74, 0.33},       {1, 1.0, 72, 1.0},           {1, 2.0, 69, 1.67},
    {2, 0.0, 70, 0.67},          {2, kSwing, 74, 1.0},        {2, 1.0 + kSwing, 77, 1.33},
    {2, 3.0 + kSwing, 76, 2.0},  {3, 2.0 + kSwing, 74, 0.33}, {3, 3.0, 70, 1.0},
    {4, 0.0, 72, 0.67},          {4, kSwing, 76, 1.0},        {4, 1.0 + kSwing, 79, 2.0},
    {5, 0.0, 78, 1.67},          {5, 2.0, 76, 0.67},          {5, 2.0 + kSwing, 72, 1.33},
    {6, 1.0, 74, 1.67},          {6, 2.0 + kSwing, 69, 1.0},  {7, 0.0, 70, 0.67},
    {7, 1.0 + kSwing, 73, 1.33}, {7, 3.0, 72, 1.0},
};

double BarStart(int bar) {
    return bar * kBeatsPerBar * kBeat;
}

// Players are never exactly on the grid; a few milliseconds either way keeps it relaxed.
double Humanise(Noise& noise) {
    return noise.Between(-0.006, 0.006);
}

void AddPiano(AudioBuffer& buffer, double at, Noise& feel) {
    for (int bar = 0; bar < MusicLoop::Bars; ++bar) {
        for (const Hit& hit : kComping[static_cast<std::size_t>(bar % 2)]) {
            const double start = at + BarStart(bar) + hit.beat * kBeat + Humanise(feel);
            const double length = hit.length * kBeat;
            int voice = 0;
            for (int note : kChords[static_cast<std::size_t>(bar)]) {
                // A slight roll from the bottom note up.
                const double roll = 0.008 * voice++;
                const double velocity = hit.velocity * feel.Between(0.9, 1.05);
                buffer.Render(start + roll, length, kPianoPan,
                              Instruments::ElectricPiano(DspMath::NoteHz(note), velocity, length));
            }
        }
    }
}

void AddBass(AudioBuffer& buffer, double at, Noise& feel) {
    for (int bar = 0; bar < MusicLoop::Bars; ++bar) {
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const double start = at + BarStart(bar) + beat * kBeat + Humanise(feel);
            const double velocity = (beat == 0 ? 0.62 : 0.55) * feel.Between(0.92, 1.0);
            const double length = kBeat * 0.95;
            const int note = kBassLine[static_cast<std::size_t>(bar)][static_cast<std::size_t>(beat)];
            buffer.Render(start, length, kBassPan,
                          Instruments::Bass(DspMath::NoteHz(note), velocity, length));
        }
    }
}

void AddMelody(AudioBuffer& buffer, double at, Noise& feel) {
    for (const MelodyNote& n : kMelody) {
        const double start = at + BarStart(n.bar) + n.beat * kBeat + Humanise(feel);
        // Bars ring on a little after the mallet lifts.
        const double length = n.length * kBeat + 0.35;
        buffer.Render(
            start, length, kVibesPan,
            Instruments::Vibraphone(DspMath::NoteHz(n.note), 0.5 * feel.Between(0.9, 1.05), length));
    }
}

void AddDrums(AudioBuffer& buffer, double at, Noise& feel) {
    std::uint64_t seed = 1000;
    for (int bar = 0; bar < MusicLoop::Bars; ++bar) {
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const double onBeat = at + BarStart(bar) + beat * kBeat;
            const bool backBeat = beat % 2 == 1;
            const int sampleRate = buffer.SampleRate();
            buffer.Render(onBeat + Humanise(feel), 0.7, kRidePan,
                          Instruments::Ride(backBeat ? 0.11 : 0.085, 0.7, sampleRate, seed++));
            if (backBeat) {
                // The "da" of ding-ding-da-ding falls on the swung eighth after beats 2 and 4.
                buffer.Render(onBeat + kSwing * kBeat + Humanise(feel), 0.5, kRidePan,
                              Instruments::Ride(0.06, 0.5, sampleRate, seed++));
                buffer.Render(onBeat - 0.12, 0.3, kBrushPan,
                              Instruments::BrushSweep(0.16, 0.3, sampleRate, seed++));
            }
        }
    }
}

}  // namespace

double MusicLoop::Seconds() {
    return Bars * kBeatsPerBar * kBeat;
}

AudioBuffer MusicLoop::Mix(AudioBuffer::Ends ends, int repeats) {
    AudioBuffer buffer(SampleRate, 2, repeats * Seconds(), ends);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        // Every repeat is played with the same feel, or the loop would not repeat.
        const double at = repeat * Seconds();
        Noise feel(7);
        AddPiano(buffer, at, feel);
        AddBass(buffer, at, feel);
        AddMelody(buffer, at, feel);
        AddDrums(buffer, at, feel);
    }
    Reverb(0.55, 0.45, 0.3).Apply(buffer);
    return buffer;
}

AudioBuffer MusicLoop::Render() {
    AudioBuffer buffer = Mix(AudioBuffer::Ends::Looping, 1);
    buffer.NormalisePeak(PeakDb);
    return buffer;
}

}  // namespace SoundGen
