#pragma once

#include "framework/data/player/IInventoryItem.h"

namespace TarnFramework::Player::Inventory {

// The state of the game in progress, kept for the framework itself.
class CurrentGameInventory final : public IInventoryItem {
public:
    static constexpr std::string_view ClassName = "CurrentGameInventory";

    bool IsGameOver = false;

    std::string_view TypeName() const override { return ClassName; }
    nlohmann::json ToJson() const override { return {{"IsGameOver", IsGameOver}}; }
    void FromJson(const nlohmann::json& json) override { IsGameOver = json.value("IsGameOver", false); }
};

}  // namespace TarnFramework::Player::Inventory
