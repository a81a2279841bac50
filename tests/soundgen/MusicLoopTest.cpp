#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/soundgen/MusicLoop.h"

namespace {

using SoundGen::AudioBuffer;
using SoundGen::MusicLoop;

// Largest difference between the loop and one repeat of a performance, over both channels.
double Difference(const AudioBuffer& loop, const AudioBuffer& performance, int repeat) {
    const std::size_t offset = loop.Frames() * static_cast<std::size_t>(repeat);
    double largest = 0.0;
    for (std::size_t f = 0; f < loop.Frames(); ++f)
        for (int c = 0; c < loop.Channels(); ++c)
            largest = std::max(largest, std::fabs(loop.At(f, c) - performance.At(offset + f, c)));
    return largest;
}

// The loop point is seamless when the file, played round and round, sounds exactly like the
// tune played on and on: notes and echoes still ringing at the end must already be there at
// the start. The first repeat of a performance that starts from silence lacks them, which
// shows the comparison notices what a seam would lose.
TEST(MusicLoopTest, TheLoopSoundsLikeAnyRepeatOfAnEndlessPerformance) {
    const AudioBuffer loop = MusicLoop::Mix(AudioBuffer::Ends::Looping, 1);
    const AudioBuffer performance = MusicLoop::Mix(AudioBuffer::Ends::Open, 2);
    ASSERT_EQ(performance.Frames(), 2 * loop.Frames());
    const double peak = loop.Peak();
    EXPECT_LT(Difference(loop, performance, 1), 1e-4 * peak);
    EXPECT_GT(Difference(loop, performance, 0), 1e-2 * peak);
}

}  // namespace
