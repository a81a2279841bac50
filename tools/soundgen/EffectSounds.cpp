#include "tools/soundgen/EffectSounds.h"

#include <vector>

#include "tools/soundgen/DspMath.h"
#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Reverb.h"

namespace SoundGen {

namespace {

constexpr double kCentre = 0.0;  // mono: pan has no effect

AudioBuffer Effect(double seconds) {
    return AudioBuffer(EffectSounds::SampleRate, 1, seconds, AudioBuffer::Ends::Open);
}

// Room, fade and level every effect ends with.
AudioBuffer Finish(AudioBuffer buffer, const Reverb& room, double fadeSeconds) {
    room.Apply(buffer);
    buffer.FadeOutTail(fadeSeconds);
    buffer.NormalisePeak(EffectSounds::PeakDb);
    return buffer;
}

// A short burst of band-passed noise: the tick of a card edge or a fingertip. The low-pass
// after the band takes off the hiss a two-pole band lets through far above its centre.
Voice Tick(double hertz, double q, double decay, double length, std::uint64_t seed) {
    const Envelope envelope(0.0003, decay, length * 0.3, length);
    Noise noise(seed);
    Filter band(Filter::Kind::BandPass, EffectSounds::SampleRate);
    band.Tune(hertz, q);
    Filter soften(Filter::Kind::LowPass, EffectSounds::SampleRate);
    soften.Tune(hertz * 2.5, 0.707);
    return
        [=](double t) mutable { return envelope.At(t) * soften.Process(band.Process(noise.Next())) * 3.0; };
}

// A low, damped sine: the body of something landing on a padded table.
Voice Thump(double hertz, double decay, double length) {
    const Envelope envelope(0.001, decay, length * 0.4, length);
    return [=](double t) { return envelope.At(t) * DspMath::Sine(hertz * t); };
}

Voice Scaled(double gain, Voice voice) {
    return [gain, voice = std::move(voice)](double t) mutable { return gain * voice(t); };
}

}  // namespace

AudioBuffer EffectSounds::ButtonClick() {
    AudioBuffer buffer = Effect(0.060);
    const Envelope envelope(0.0008, 0.012, 0.010, 0.060);
    buffer.Render(0.0, 0.060, kCentre, [envelope](double t) {
        // The pitch drops fast from about 1.4 kHz to 520 Hz: that drop is what makes a pop.
        constexpr double drop = 0.006;
        const double phase = 520.0 * t + 900.0 * drop * (1.0 - DspMath::Exp(-t / drop));
        return envelope.At(t) * DspMath::Sine(phase);
    });
    buffer.Render(0.0, 0.008, kCentre, Scaled(0.35, Tick(3800.0, 1.2, 0.002, 0.008, 11)));
    return Finish(std::move(buffer), Reverb(0.2, 0.5, 0.25), 0.015);
}

AudioBuffer EffectSounds::CardDeal() {
    AudioBuffer buffer = Effect(0.150);
    {
        // The slide: noise whose band rises as the card speeds over the felt.
        const Envelope envelope(0.035, 0.08, 0.040, 0.110);
        Noise noise(21);
        Filter band(Filter::Kind::BandPass, SampleRate);
        // Felt is soft: nothing much above 5 kHz.
        Filter soften(Filter::Kind::LowPass, SampleRate);
        soften.Tune(5000.0, 0.707);
        buffer.Render(0.0, 0.110, kCentre, [=](double t) mutable {
            band.Tune(1200.0 + 2300.0 * (t / 0.110), 0.9);
            return 0.8 * envelope.At(t) * soften.Process(band.Process(noise.Next())) * 3.0;
        });
    }
    // The snap as it lands.
    buffer.Render(0.092, 0.020, kCentre, Scaled(0.9, Tick(2500.0, 1.5, 0.004, 0.020, 22)));
    buffer.Render(0.092, 0.040, kCentre, Scaled(0.5, Thump(170.0, 0.012, 0.040)));
    return Finish(std::move(buffer), Reverb(0.3, 0.5, 0.2), 0.030);
}

AudioBuffer EffectSounds::CardShuffle() {
    AudioBuffer buffer = Effect(0.800);
    Noise jitter(31);

    // The riffle speeds up in the middle and slows at both ends, like two half-decks
    // meeting; spacings are drawn first, then stretched over the riffle's span.
    constexpr int ticks = 44;
    constexpr double riffleStart = 0.04;
    constexpr double riffleSpan = 0.62;
    std::vector<double> spacings;
    double total = 0.0;
    for (int i = 0; i < ticks; ++i) {
        const double u = static_cast<double>(i) / (ticks - 1);
        const double spacing = (1.35 - 0.7 * DspMath::Sine(u * 0.5)) * jitter.Between(0.75, 1.25);
        spacings.push_back(spacing);
        total += spacing;
    }
    double at = riffleStart;
    for (int i = 0; i < ticks; ++i) {
        const double gain = jitter.Between(0.55, 1.0);
        const double hertz = jitter.Between(2200.0, 4800.0);
        buffer.Render(at, 0.012, kCentre, Scaled(gain, Tick(hertz, 1.4, 0.0025, 0.012, 100 + i)));
        at += spacings[static_cast<std::size_t>(i)] / total * riffleSpan;
    }
    {
        // The soft rustle of paper under the ticks.
        const Envelope envelope(0.08, 0.0, 0.15, 0.68);
        Noise noise(32);
        Filter low(Filter::Kind::LowPass, SampleRate);
        low.Tune(1800.0, 0.707);
        buffer.Render(0.02, 0.68, kCentre,
                      [=](double t) mutable { return 0.12 * envelope.At(t) * low.Process(noise.Next()); });
    }
    // The deck squared on the table.
    buffer.Render(0.70, 0.060, kCentre, Scaled(0.6, Thump(140.0, 0.02, 0.060)));
    buffer.Render(0.70, 0.030, kCentre, Scaled(0.5, Tick(1200.0, 1.0, 0.006, 0.030, 33)));
    return Finish(std::move(buffer), Reverb(0.3, 0.5, 0.2), 0.040);
}

AudioBuffer EffectSounds::WinGame() {
    AudioBuffer buffer = Effect(1.200);
    struct Note {
        double start;  // seconds
        double note;   // note number
        double velocity;
    };
    // A rising major arpeggio, then the chord rings out with two sparkles on top.
    const Note notes[] = {{0.00, 77, 0.55}, {0.08, 81, 0.55}, {0.16, 84, 0.55}, {0.24, 89, 0.60},
                          {0.36, 81, 0.30}, {0.36, 84, 0.30}, {0.36, 89, 0.30}, {0.36, 93, 0.30},
                          {0.44, 96, 0.14}, {0.52, 101, 0.10}};
    for (const Note& n : notes) {
        const double length = 1.2 - n.start;
        buffer.Render(n.start, length, kCentre,
                      Instruments::Bell(DspMath::NoteHz(n.note), n.velocity, length));
    }
    return Finish(std::move(buffer), Reverb(0.6, 0.3, 0.35), 0.300);
}

AudioBuffer EffectSounds::LoseGame() {
    AudioBuffer buffer = Effect(1.000);
    struct Note {
        double start;   // seconds
        double note;    // note number
        double length;  // seconds
        double velocity;
    };
    // Down a minor triad, resting on the root with a soft low octave under it.
    const Note notes[] = {
        {0.0, 72, 0.5, 0.6}, {0.2, 68, 0.5, 0.55}, {0.4, 65, 0.6, 0.55}, {0.4, 53, 0.6, 0.35}};
    for (const Note& n : notes)
        buffer.Render(n.start, n.length, kCentre,
                      Instruments::ElectricPiano(DspMath::NoteHz(n.note), n.velocity, n.length));
    return Finish(std::move(buffer), Reverb(0.55, 0.5, 0.3), 0.250);
}

}  // namespace SoundGen
