/*
 * Adds a room's echo to a buffer. Apply builds one ChannelRoom per channel, feeds them all the
 * same mono mix of the dry signal, collects their output in a separate wet buffer and mixes that
 * in at the end. Each room sums eight damped feedback delays and passes the sum through four more
 * delays in series.
 */
#include "tools/soundgen/Reverb.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace SoundGen {

namespace {

// Delay lengths in samples at 44100 Hz, mutually prime so the echoes do not line up.
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr double kInputGain = 0.015;

// A ring of fixed length. Read must come before Write in each step: it then gives the value
// written exactly one length ago, which Write overwrites. The length must be at least 1 for the
// wrap to work.
class Delay {
public:
    explicit Delay(int length) : _line(static_cast<std::size_t>(length), 0.0) {}
    double Read() const { return _line[_position]; }
    void Write(double value) {
        _line[_position] = value;
        _position = (_position + 1) % _line.size();
    }

private:
    std::vector<double> _line;
    std::size_t _position = 0;
};

class ChannelRoom {
public:
    ChannelRoom(int sampleRate, int spread, double feedback, double damping)
        : _feedback(feedback), _damping(damping) {
        const double scale = sampleRate / 44100.0;
        // Lengths scale with the sample rate so the echoes keep their timing. At 22050 Hz the
        // first comb has 558 samples in channel 0 and 570 in channel 1.
        for (int length : kCombLengths)
            _combs.emplace_back(static_cast<int>(std::lround((length + spread) * scale)));
        for (int length : kAllPassLengths)
            _allPasses.emplace_back(static_cast<int>(std::lround((length + spread) * scale)));
        _combStores.assign(_combs.size(), 0.0);
    }

    double Process(double input) {
        double sum = 0.0;
        for (std::size_t i = 0; i < _combs.size(); ++i) {
            const double out = _combs[i].Read();
            // A one-pole low-pass inside the feedback loop: higher damping keeps more of the old
            // value, so high frequencies fade sooner on each trip round.
            _combStores[i] = out * (1.0 - _damping) + _combStores[i] * _damping;
            _combs[i].Write(input * kInputGain + _combStores[i] * _feedback);
            sum += out;
        }
        for (Delay& allPass : _allPasses) {
            const double delayed = allPass.Read();
            allPass.Write(sum + delayed * 0.5);
            sum = delayed - sum;
        }
        return sum;
    }

private:
    double _feedback;
    double _damping;
    std::vector<Delay> _combs;
    std::vector<double> _combStores;
    std::vector<Delay> _allPasses;
};

}  // namespace

void Reverb::Apply(AudioBuffer& buffer) const {
    // A room of 0.55 gives 0.854. Any room below 1 stays under 0.98, so the echoes die away.
    const double feedback = 0.7 + 0.28 * _room;
    std::vector<ChannelRoom> rooms;
    for (int c = 0; c < buffer.Channels(); ++c)
        rooms.emplace_back(buffer.SampleRate(), c * kStereoSpread, feedback, _damping);

    const std::size_t frames = buffer.Frames();
    // The rooms keep their state between passes, so the second starts with the tail of the first
    // still ringing and overwrites its output.
    const int passes = buffer.IsLooping() ? 2 : 1;
    std::vector<double> wet(frames * static_cast<std::size_t>(buffer.Channels()), 0.0);
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t f = 0; f < frames; ++f) {
            // Both channels feed each room, as a real room hears the whole band.
            double input = 0.0;
            for (int c = 0; c < buffer.Channels(); ++c) input += buffer.At(f, c);
            input /= buffer.Channels();
            for (int c = 0; c < buffer.Channels(); ++c)
                wet[f * buffer.Channels() + c] = rooms[static_cast<std::size_t>(c)].Process(input);
        }
    }
    // The dry signal changes only now, because both passes must read it unaltered.
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < buffer.Channels(); ++c) buffer.At(f, c) += _wet * wet[f * buffer.Channels() + c];
}

}  // namespace SoundGen
