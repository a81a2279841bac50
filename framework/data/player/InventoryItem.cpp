/*
 * Stores an item as its two fields; PlayerInventory adds the "$type" key around this.
 */
#include "framework/data/player/InventoryItem.h"

namespace TarnFramework::Player::Inventory {

nlohmann::json InventoryItem::ToJson() const {
    return {{"Name", Name}, {"Value", Value}};
}

void InventoryItem::FromJson(const nlohmann::json& json) {
    Name = json.value("Name", std::string());
    if (const auto value = json.find("Value"); value != json.end()) {
        // Tested first because get<float> would also accept true, as 1.
        if (!value->is_number()) throw std::invalid_argument("an item's Value is a number");
        Value = value->get<float>();
    }
}

}  // namespace TarnFramework::Player::Inventory
