/*
 * Gives the inventory its plain item. ClassName is both the factory's registration name and,
 * through TypeName, the stored "$type", so changing it leaves items saved earlier without a maker.
 */
#pragma once

#include <string>

#include "framework/data/player/IInventoryItem.h"

namespace TarnFramework::Player::Inventory {

// A named amount.
class InventoryItem final : public IInventoryItem {
public:
    static constexpr std::string_view ClassName = "InventoryItem";

    // The factory's maker needs this; FromJson fills the item afterwards.
    InventoryItem() = default;
    InventoryItem(std::string name, float value) : Name(std::move(name)), Value(value) {}

    std::string Name;
    float Value = 0.0f;

    std::string_view TypeName() const override { return ClassName; }
    nlohmann::json ToJson() const override;
    void FromJson(const nlohmann::json& json) override;
};

}  // namespace TarnFramework::Player::Inventory
