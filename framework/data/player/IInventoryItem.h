#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace TarnFramework::Player::Inventory {

// Anything the inventory keeps. It is stored with its class under "$type", by which the item
// factory makes it again; FromJson throws (any std::exception) on a value of the wrong type.
class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    virtual std::string_view TypeName() const = 0;
    virtual nlohmann::json ToJson() const = 0;
    virtual void FromJson(const nlohmann::json& json) = 0;
};

}  // namespace TarnFramework::Player::Inventory
