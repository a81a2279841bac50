#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace SoundGen {

// Interleaved samples in floating point, full scale = 1.0, while a sound is being built.
// A looping buffer wraps everything written past its end round to its start, so a note or
// an echo that rings over the loop point is heard at the beginning and the loop is seamless.
class AudioBuffer {
public:
    enum class Ends { Open, Looping };

    AudioBuffer(int sampleRate, int channels, double seconds, Ends ends);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t Frames() const { return _frames; }
    double Seconds() const { return static_cast<double>(_frames) / _sampleRate; }
    bool IsLooping() const { return _ends == Ends::Looping; }

    double& At(std::size_t frame, int channel) { return _samples[frame * _channels + channel]; }
    double At(std::size_t frame, int channel) const { return _samples[frame * _channels + channel]; }

    // Adds voice(t), t in seconds from `start`, for `length` seconds; `pan` runs from -1 (left)
    // to 1 (right) with equal power. On an open buffer whatever falls past the end is dropped.
    void Render(double start, double length, double pan, const std::function<double(double)>& voice);

    // Largest absolute sample.
    double Peak() const;
    // Root mean square over every sample.
    double Rms() const;
    // Scales every sample so that the peak lands at `db` decibels below full scale.
    void NormalisePeak(double db);
    // Fades the last `seconds` to silence with a raised-cosine curve, so an open sound never
    // ends on a step.
    void FadeOutTail(double seconds);

private:
    int _sampleRate;
    int _channels;
    std::size_t _frames;
    Ends _ends;
    std::vector<double> _samples;
};

}  // namespace SoundGen
