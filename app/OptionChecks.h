#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

namespace App {

// Checks of option values whose messages a person can read: the bounds as one would write them
// (not a double's 300 digits), and no value the program cannot use (not-a-number, an endless
// wait, a screen no memory holds, a negative number read as a huge unsigned one).
namespace OptionChecks {

// The longest stretch of game time a command runs in one go, in seconds.
constexpr double _MAX_SECONDS = 3600;
// The largest side of a simulated screen, in pixels: more than a tablet's, and what the renderer
// draws every scene at.
constexpr int _MAX_SCREEN_SIDE = 4096;

// A finite number from `min` to `max`.
CLI::Validator Number(double min, double max);
// A whole number from `min` to `max`, written in decimal (for unsigned options too: "-1" is
// refused rather than read as 2^64 - 1).
CLI::Validator Whole(std::int64_t min, std::int64_t max);
// A seed: a whole number from 0 to 2^64 - 1.
CLI::Validator Seed();
// WIDTHxHEIGHT in pixels, each side from 1 to _MAX_SCREEN_SIDE.
CLI::Validator ScreenSize();
// Reads a size that ScreenSize accepts.
bool ParseScreenSize(const std::string& text, int& width, int& height);

}  // namespace OptionChecks

}  // namespace App
