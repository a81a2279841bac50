#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace FrameworkSystemsTest {

// The log captured and no singletons left from another test.
class SystemsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The captured lines at `level`.
    std::vector<std::string> Lines(Engine::LogLevel level) const;

private:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> _logged;
};

}  // namespace FrameworkSystemsTest
