/*
 * Judges the filter from outside, by what it does to a signal. Sines well inside, at and well
 * outside each band are run through it and the remaining peak is compared with a range, and a last
 * test drives it hard with a cutoff the sample rate cannot represent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/soundgen/DspMath.h"
#include "tools/soundgen/Filter.h"

namespace {

using SoundGen::Filter;

constexpr int kFilterRate = 44100;

// Steady-state gain of the filter for a sine of `hertz`, read after the filter has settled.
double Gain(Filter::Kind kind, double cutoff, double hertz) {
    Filter filter(kind, kFilterRate);
    filter.Tune(cutoff, 0.707);
    double peak = 0.0;
    // Runs for half a second but reads only the second half of it, because the first samples carry
    // the filter's start-up swing, which could exceed the steady peak.
    for (int i = 0; i < kFilterRate / 2; ++i) {
        const double out = filter.Process(SoundGen::DspMath::Sine(hertz * i / kFilterRate));
        if (i > kFilterRate / 4) peak = std::max(peak, std::fabs(out));
    }
    return peak;
}

TEST(FilterTest, PassesAndStopsTheRightBands) {
    struct Case {
        Filter::Kind kind;
        double cutoff;
        double hertz;
        double low;
        double high;
    };
    // At the tuned frequency itself the expected gain is about 0.707, not 1, for both the low-pass
    // and the band-pass.
    const Case cases[] = {
        {Filter::Kind::LowPass, 1000.0, 50.0, 0.99, 1.01},
        {Filter::Kind::LowPass, 1000.0, 1000.0, 0.69, 0.72},
        {Filter::Kind::LowPass, 1000.0, 10000.0, 0.0, 0.02},
        {Filter::Kind::HighPass, 1000.0, 10000.0, 0.98, 1.01},
        {Filter::Kind::HighPass, 1000.0, 50.0, 0.0, 0.005},
        {Filter::Kind::BandPass, 3000.0, 3000.0, 0.69, 0.72},
        {Filter::Kind::BandPass, 3000.0, 100.0, 0.0, 0.05},
        {Filter::Kind::BandPass, 3000.0, 19000.0, 0.0, 0.08},
    };
    for (const Case& c : cases) {
        const double gain = Gain(c.kind, c.cutoff, c.hertz);
        EXPECT_GE(gain, c.low) << static_cast<int>(c.kind) << " " << c.cutoff << " " << c.hertz;
        EXPECT_LE(gain, c.high) << static_cast<int>(c.kind) << " " << c.cutoff << " " << c.hertz;
    }
}

// Nyquist is 22050 Hz at this rate. The input flips sign on every sample, the fastest change the
// rate allows, so a filter that ran away would soon pass the limit of 10.
TEST(FilterTest, StaysStableWhenTunedPastNyquist) {
    Filter filter(Filter::Kind::LowPass, kFilterRate);
    filter.Tune(40000.0, 4.0);
    double peak = 0.0;
    for (int i = 0; i < kFilterRate; ++i)
        peak = std::max(peak, std::fabs(filter.Process(i % 2 ? 1.0 : -1.0)));
    EXPECT_TRUE(std::isfinite(peak));
    EXPECT_LT(peak, 10.0);
}

}  // namespace
