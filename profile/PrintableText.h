#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Text from outside the game (a path, a string read from a save file) made fit to print and
// to put in JSON: valid UTF-8 passes unchanged, every byte that is not part of a well-formed
// UTF-8 sequence becomes the four characters "\xNN" (NN its value in upper-case hex).
class PrintableText {
public:
    static std::string Escape(std::string_view text);
    // Escapes every string and every object key of `json`, in place.
    static void EscapeAll(nlohmann::ordered_json& json);
};
