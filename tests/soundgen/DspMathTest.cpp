#include <gtest/gtest.h>

#include <cmath>

#include "tools/soundgen/DspMath.h"

namespace {

using SoundGen::DspMath;

// The generator depends on these matching the real functions closely over the whole range
// oscillators reach: many thousands of turns into a long note, negative times, every octant.
TEST(DspMathTest, SineMatchesTheRealSineInEveryOctantAndFarOut) {
    const double turns[] = {0.0,   0.01,   0.125, 0.24,     0.25,     0.26,      0.4,      0.5,
                            0.625, 0.75,   0.9,   0.999999, -0.1,     -0.3,      -0.75,    1.3,
                            7.77,  -12.61, 440.3, 21168.17, 98765.43, -54321.09, 1e6 + 0.2};
    for (double t : turns) {
        EXPECT_NEAR(DspMath::Sine(t), std::sin(2.0 * DspMath::Pi * t), 1e-9) << t;
        EXPECT_NEAR(DspMath::Cosine(t), std::cos(2.0 * DspMath::Pi * t), 1e-9) << t;
    }
}

TEST(DspMathTest, ExpMatchesTheRealExponentialAcrossDecaysAndGains) {
    const double xs[] = {0.0, 1e-6, -0.3, 0.3466, 1.0, -1.0, 2.5, -7.3, 11.0, -40.0, -160.0, 30.0};
    for (double x : xs) EXPECT_NEAR(DspMath::Exp(x) / std::exp(x), 1.0, 1e-12) << x;
    EXPECT_EQ(DspMath::Exp(-1000.0), 0.0);
}

TEST(DspMathTest, NotesAndDecibelsLandOnTheirReferencePoints) {
    EXPECT_NEAR(DspMath::NoteHz(69), 440.0, 1e-9);
    EXPECT_NEAR(DspMath::NoteHz(81), 880.0, 1e-9);
    EXPECT_NEAR(DspMath::NoteHz(60), 261.6255653, 1e-6);
    EXPECT_NEAR(DspMath::DbToGain(-6.0), 0.5011872336, 1e-9);
    EXPECT_NEAR(DspMath::DbToGain(0.0), 1.0, 1e-15);
}

}  // namespace
