/*
 * Turns the bytes of a settings file into a flat JSON object, and such an object back into one
 * line of text. Parse measures the nesting on the raw bytes, parses only what passes, then moves
 * the values of served kinds into a fresh object. A refusal gives no object and a reason in
 * `error`, while a key of another kind costs only that key.
 */
#include "engine/storage/SettingsJson.h"

#include <cstdint>

namespace Engine {

namespace {

// The deepest nesting of arrays and objects in `bytes`, counted before anything is parsed:
// brackets inside strings do not count. Stops counting once past `limit`.
int NestingDepth(std::span<const std::uint8_t> bytes, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const std::uint8_t byte : bytes) {
        if (inString) {
            // In "a\"[" the escaped quote does not end the string, so the bracket after it is
            // still text.
            if (escaped) {
                escaped = false;
            } else if (byte == '\\') {
                escaped = true;
            } else if (byte == '"') {
                inString = false;
            }
            continue;
        }
        if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            if (++depth > deepest) deepest = depth;
            // With a limit of 4 the fifth open bracket returns 5 at once, which is all the
            // caller's comparison needs.
            if (deepest > limit) return deepest;
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return deepest;
}

bool IsServedKind(const nlohmann::json& value) {
    if (value.is_number_float() || value.is_string()) return true;
    // The parser stores non-negative whole numbers as unsigned, and is_number_integer holds for
    // them too, so this test comes first: 2147483647 passes and 2147483648 is refused.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT32_MAX;
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= INT32_MIN && number <= INT32_MAX;
    }
    return false;
}

}  // namespace

std::optional<nlohmann::json> SettingsJson::Parse(std::span<const std::uint8_t> bytes, std::string& error,
                                                  std::vector<std::string>& dropped) {
    if (NestingDepth(bytes, MaxDepth) > MaxDepth) {
        error = "it nests deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    // The last argument turns exceptions off: bad input comes back as a discarded value, which is
    // no object either.
    auto parsed = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!parsed.is_object()) {
        error = parsed.is_discarded() ? "it is not valid JSON" : "it does not hold a JSON object";
        return std::nullopt;
    }
    nlohmann::json values = nlohmann::json::object();
    for (auto& [key, value] : parsed.items()) {
        if (IsServedKind(value)) {
            values[key] = std::move(value);
        } else {
            dropped.push_back(key);
        }
    }
    return values;
}

std::string SettingsJson::Write(const nlohmann::json& values) {
    // Invalid UTF-8 in a key or a text is written as U+FFFD rather than refused.
    return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace Engine
