#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// The form of the settings file: one JSON object whose keys hold whole numbers, numbers with
// a fraction or texts, the kinds the settings store serves. Written compactly, so the file
// stays as small as what it holds.
class SettingsJson {
public:
    // Arrays and objects may open no deeper than this, the top object counting as 1. The
    // store's own file never nests; the bound keeps a crafted file from taking the stack or
    // the disk.
    static constexpr int MaxDepth = 4;

    // The values of a settings file. None, with `error` set, when the bytes are not JSON, do
    // not hold an object, or nest past `MaxDepth`. Keys of another kind (true or false, null,
    // arrays, objects, whole numbers past 32 bits) are left out and named in `dropped`.
    static std::optional<nlohmann::json> Parse(std::span<const std::uint8_t> bytes, std::string& error,
                                               std::vector<std::string>& dropped);
    static std::string Write(const nlohmann::json& values);
};

}  // namespace Engine
