#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// The application as the phone platform's store knows it.
struct StoreSetting {
    static constexpr std::string_view Path = "GameSetting/StoreSetting";

    // The package name: the store page is found by it.
    std::string ApplicationID;

    // Cached for the process; never null.
    static const StoreSetting* LoadAsset();
    static StoreSetting CreateAsset() { return {}; }
    // None (logged) when the JSON is not of this asset's shape.
    static std::optional<StoreSetting> FromJson(const nlohmann::json& json);
};
