#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "screenkit/ScreenScale.h"

namespace {

struct ScaleCase {
    int width;
    int height;
    float large;
    float small;
};

class ScreenScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScreenScaleTest, PicksScalesByTheWholeQuotientOfHeightByWidth) {
    const ScaleCase& c = GetParam();
    const ScreenScale scale = ScreenScale::ForScreen(c.width, c.height);
    EXPECT_FLOAT_EQ(scale.large, c.large);
    EXPECT_FLOAT_EQ(scale.small, c.small);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenScaleTest,
                         testing::Values(ScaleCase{1080, 1920, 1.0f, 0.8f},  // quotient 1
                                         ScaleCase{1080, 2159, 1.0f, 0.8f},  // just below twice as tall
                                         ScaleCase{1080, 2160, 0.8f, 0.6f},  // exactly twice
                                         ScaleCase{1080, 2340, 0.8f, 0.6f},  // quotient 2
                                         ScaleCase{1920, 1080, 1.0f, 0.8f},  // landscape, quotient 0
                                         ScaleCase{0, 1920, 1.0f, 0.8f}));   // no surface yet

TEST(ScreenScaleApplyTest, SetsAllThreeAxesAndIgnoresAMissingNode) {
    Engine::Node node("Panel");
    node.localScale = {1, 2, 3};
    ScreenScale::Apply(&node, 0.8f);
    EXPECT_EQ(node.localScale, (Engine::Vector3{0.8f, 0.8f, 0.8f}));
    ScreenScale::Apply(nullptr, 0.8f);
}

}  // namespace
