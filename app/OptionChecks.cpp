/*
 * Makes the CLI11 validators that check option values before a command uses them: each takes the
 * text as typed and returns an empty string to accept it or a message to refuse it. Where a
 * validator has bounds, they are written out once, when it is made, and serve both that message
 * and the help text. Whole numbers are read with std::from_chars, which must use up the entire
 * text.
 */
#include "app/OptionChecks.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace App::OptionChecks {

namespace {

// A bound as a person writes it: 3600, 0.5, 1e+06.
std::string Readable(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// from_chars takes no leading space or '+' and reports empty text and overflow as errors; the stop
// test refuses leftovers, as in "12x".
bool ReadWhole(const std::string& text, std::int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

CLI::Validator Number(double min, double max) {
    const std::string range = Readable(min) + " to " + Readable(max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            double value = 0;
            // isfinite is needed beside the bounds, since each comparison with not-a-number is
            // false and would let it through.
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < min ||
                value > max)
                return "Value " + text + " not in range " + range;
            return {};
        },
        "in [" + range + "]");
}

CLI::Validator Whole(std::int64_t min, std::int64_t max) {
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            std::int64_t value = 0;
            if (!ReadWhole(text, value) || value < min || value > max)
                return "Value " + text + " is not a whole number from " + range;
            return {};
        },
        "in [" + range + "]");
}

CLI::Validator Seed() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            // Reading into an unsigned type makes from_chars refuse a minus sign instead of
            // wrapping around.
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            if (error == std::errc() && stop == end) return {};
            return "Value " + text + " is not a seed: a whole number from 0 to " +
                   std::to_string(std::numeric_limits<std::uint64_t>::max());
        },
        "0 or more");
}

bool ParseScreenSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    std::int64_t w = 0;
    std::int64_t h = 0;
    // Splits at the first 'x', so "10x20x30" fails on "20x30". The sides are read as 64-bit values
    // and bounded before the cast to int; on failure width and height stay untouched.
    if (!ReadWhole(text.substr(0, x), w) || !ReadWhole(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > _MAX_SCREEN_SIDE || h > _MAX_SCREEN_SIDE) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

CLI::Validator ScreenSize() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            int width = 0;
            int height = 0;
            if (ParseScreenSize(text, width, height)) return {};
            return "wants WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(_MAX_SCREEN_SIDE) +
                   ", like 1080x1920, not \"" + text + "\"";
        },
        "WIDTHxHEIGHT, at most " + std::to_string(_MAX_SCREEN_SIDE) + " a side");
}

}  // namespace App::OptionChecks
