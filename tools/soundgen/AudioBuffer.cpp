/*
 * Mixes voices into one sample array by addition, so notes may overlap and be rendered in any
 * order, then measures and shapes the sum. Setting the level belongs last: a later Render adds to
 * the samples, and a later fade may shrink the loudest one, so the peak would no longer sit where
 * it was put.
 */
#include "tools/soundgen/AudioBuffer.h"

#include <cmath>

#include "tools/soundgen/DspMath.h"

namespace SoundGen {

// _samples is sized from _frames, so _frames must stay declared before it. At 44100 Hz, 0.060 s
// gives 2646 frames.
AudioBuffer::AudioBuffer(int sampleRate, int channels, double seconds, Ends ends)
    : _sampleRate(sampleRate),
      _channels(channels),
      _frames(static_cast<std::size_t>(std::lround(seconds * sampleRate))),
      _ends(ends),
      _samples(_frames * static_cast<std::size_t>(channels), 0.0) {}

void AudioBuffer::Render(double start, double length, double pan,
                         const std::function<double(double)>& voice) {
    // A looping buffer would otherwise take a remainder by zero below.
    if (_frames == 0) return;
    // Equal-power pan: the angle runs over a quarter turn from hard left to hard right.
    const double angle = (pan + 1.0) * 0.125;
    // The root of 2 keeps the centre at unity: pan 0 gives 0.125 turns, and 0.7071 * 1.4142 = 1 on
    // both sides. Hard left gives 1.414 and 0.
    const double gains[2] = {DspMath::Cosine(angle) * std::sqrt(2.0), DspMath::Sine(angle) * std::sqrt(2.0)};
    const long first = std::lround(start * _sampleRate);
    const long count = std::lround(length * _sampleRate);
    const long frames = static_cast<long>(_frames);
    for (long i = 0; i < count; ++i) {
        long frame = first + i;
        if (IsLooping()) {
            frame %= frames;
            // The remainder keeps the sign of a negative frame: with 100 frames, -3 stays -3 and
            // becomes 97 here.
            if (frame < 0) frame += frames;
        } else if (frame < 0 || frame >= frames) {
            // The voice is not called for a dropped frame, so one that keeps state, such as
            // filtered noise, does not advance over it.
            continue;
        }
        const double value = voice(static_cast<double>(i) / _sampleRate);
        if (_channels == 1) {
            At(static_cast<std::size_t>(frame), 0) += value;
        } else {
            for (int c = 0; c < 2; ++c) At(static_cast<std::size_t>(frame), c) += value * gains[c];
        }
    }
}

double AudioBuffer::Peak() const {
    double peak = 0.0;
    for (double s : _samples) peak = std::fmax(peak, std::fabs(s));
    return peak;
}

double AudioBuffer::Rms() const {
    if (_samples.empty()) return 0.0;
    double sum = 0.0;
    for (double s : _samples) sum += s * s;
    return std::sqrt(sum / static_cast<double>(_samples.size()));
}

void AudioBuffer::NormalisePeak(double db) {
    const double peak = Peak();
    // Silence has no peak to scale from, and dividing by it would fail.
    if (peak == 0.0) return;
    const double gain = DspMath::DbToGain(db) / peak;
    for (double& s : _samples) s *= gain;
}

void AudioBuffer::FadeOutTail(double seconds) {
    const auto length = static_cast<std::size_t>(std::lround(seconds * _sampleRate));
    // A tail longer than the buffer leaves it unfaded.
    if (length == 0 || length > _frames) return;
    const std::size_t begin = _frames - length;
    for (std::size_t f = begin; f < _frames; ++f) {
        // Reaches exactly zero on the last frame.
        const double progress = static_cast<double>(f - begin + 1) / static_cast<double>(length);
        const double gain = 0.5 + 0.5 * DspMath::Cosine(progress * 0.5);
        for (int c = 0; c < _channels; ++c) At(f, c) *= gain;
    }
}

}  // namespace SoundGen
