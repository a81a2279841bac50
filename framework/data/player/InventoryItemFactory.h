#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/data/player/IInventoryItem.h"

namespace TarnFramework::Player::Inventory {

// Makes inventory items by the class stored under "$type". Classes are registered by name; a
// name registered again keeps its first maker. Thread-safe.
class InventoryItemFactory {
public:
    using Maker = std::function<std::unique_ptr<IInventoryItem>()>;

    static void Register(std::string_view typeName, Maker maker);
    template <class T>
    static void Register() {
        Register(T::ClassName, [] { return std::make_unique<T>(); });
    }
    // None for a class never registered.
    static std::unique_ptr<IInventoryItem> Create(std::string_view typeName);
};

}  // namespace TarnFramework::Player::Inventory
