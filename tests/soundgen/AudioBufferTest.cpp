/*
 * Checks the sound generator's building blocks on signals short and simple enough to work out by
 * hand. Buffers are rendered from plain functions of time and then read back frame by frame, and
 * the looping kind is set against the open kind to show what happens to sound that runs past the
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/soundgen/AudioBuffer.h"
#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Reverb.h"

namespace {

using SoundGen::AudioBuffer;

constexpr int kRate = 1000;  // one sample per millisecond keeps frame numbers readable

// A constant signal, so a sample read back is the gain that Render applied.
double One(double) {
    return 1.0;
}

// The buffers hold frames 0 to 9. Of the four rendered frames, 10 and 11 fall past the end: the
// loop puts them at 0 and 1, the open buffer drops them. Frame 2 shows that the wrap stops there.
TEST(AudioBufferTest, LoopingBufferWrapsWhatRingsPastItsEndToItsStart) {
    AudioBuffer loop(kRate, 1, 0.010, AudioBuffer::Ends::Looping);
    AudioBuffer open(kRate, 1, 0.010, AudioBuffer::Ends::Open);
    for (AudioBuffer* buffer : {&loop, &open}) buffer->Render(0.008, 0.004, 0.0, One);  // frames 8..11
    for (std::size_t f : {8u, 9u}) {
        EXPECT_EQ(loop.At(f, 0), 1.0);
        EXPECT_EQ(open.At(f, 0), 1.0);
    }
    for (std::size_t f : {0u, 1u}) {
        EXPECT_EQ(loop.At(f, 0), 1.0) << f;
        EXPECT_EQ(open.At(f, 0), 0.0) << f;
    }
    EXPECT_EQ(loop.At(2, 0), 0.0);
}

TEST(AudioBufferTest, PanKeepsPowerAndPlacesTheSound) {
    struct Case {
        double pan;
        double left;
        double right;
    };
    // The squares of left and right add up to 2 in each case, so moving a sound does not change
    // its power.
    const Case cases[] = {{-1.0, std::sqrt(2.0), 0.0}, {0.0, 1.0, 1.0}, {1.0, 0.0, std::sqrt(2.0)}};
    for (const Case& c : cases) {
        AudioBuffer buffer(kRate, 2, 0.001, AudioBuffer::Ends::Open);
        buffer.Render(0.0, 0.001, c.pan, One);
        EXPECT_NEAR(buffer.At(0, 0), c.left, 1e-9) << c.pan;
        EXPECT_NEAR(buffer.At(0, 1), c.right, 1e-9) << c.pan;
    }
}

TEST(AudioBufferTest, NormaliseSetsThePeakAndFadeEndsOnZero) {
    AudioBuffer buffer(kRate, 1, 0.020, AudioBuffer::Ends::Open);
    // The loudest part is negative, so the peak has to be taken by magnitude and the sign kept:
    // -3.0 becomes -0.708 and 1.5 becomes half of that, 0.354.
    buffer.Render(0.0, 0.020, 0.0, [](double t) { return t < 0.005 ? -3.0 : 1.5; });
    buffer.NormalisePeak(-3.0);
    EXPECT_NEAR(buffer.Peak(), 0.7079457844, 1e-9);
    EXPECT_NEAR(buffer.At(0, 0), -0.7079457844, 1e-9);
    buffer.FadeOutTail(0.010);
    EXPECT_NEAR(buffer.At(19, 0), 0.0, 1e-9);
    EXPECT_NEAR(buffer.At(9, 0), 0.7079457844 / 2.0, 1e-9);  // untouched before the fade
    for (std::size_t f = 10; f < 19; ++f)
        EXPECT_LT(std::fabs(buffer.At(f + 1, 0)), std::fabs(buffer.At(f, 0)));
}

TEST(EnvelopeTest, RisesDecaysAndReleasesToSilence) {
    // Rises for 10 ms, holds without decay, and releases over the last 20 ms of 100, so 0.090 is
    // halfway down.
    const SoundGen::Envelope held(0.010, 0.0, 0.020, 0.100);
    EXPECT_EQ(held.At(0.0), 0.0);
    EXPECT_EQ(held.At(-0.001), 0.0);
    EXPECT_NEAR(held.At(0.005), 0.5, 1e-9);
    EXPECT_EQ(held.At(0.050), 1.0);
    EXPECT_NEAR(held.At(0.090), 0.5, 1e-9);
    // A straight release would still be at 0.005 here; the bound demands one that flattens out
    // towards its end.
    EXPECT_LT(held.At(0.0999), 1e-4);
    EXPECT_EQ(held.At(0.100), 0.0);
    const SoundGen::Envelope decaying(0.0, 0.1, 0.0, 1.0);
    EXPECT_NEAR(decaying.At(0.1), std::exp(-1.0), 1e-9);
}

// An echo that starts near the end of a loop must be heard at its start, or the loop point
// would cut the room off every time round.
TEST(ReverbTest, LoopingRoomRingsOverTheLoopPoint) {
    constexpr int rate = 22050;
    auto tail = [](AudioBuffer::Ends ends) {
        AudioBuffer buffer(rate, 2, 1.0, ends);
        buffer.Render(0.95, 0.002, 0.0, One);
        SoundGen::Reverb(0.5, 0.4, 0.5).Apply(buffer);
        double energy = 0.0;
        // Only the first tenth of a second is summed, far from the burst at 0.95, so energy found
        // there can only be echo carried round.
        for (std::size_t f = 0; f < rate / 10; ++f) energy += buffer.At(f, 0) * buffer.At(f, 0);
        return energy;
    };
    EXPECT_EQ(tail(AudioBuffer::Ends::Open), 0.0);
    EXPECT_GT(tail(AudioBuffer::Ends::Looping), 1e-4);
}

}  // namespace
