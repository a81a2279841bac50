/*
 * Keeps one process-wide table from class name to maker, and guards both registration and creation
 * with a single lock.
 */
#include "framework/data/player/InventoryItemFactory.h"

#include <map>
#include <mutex>

namespace TarnFramework::Player::Inventory {

namespace {

std::mutex g_makersMutex;

// Built on the first call, so registering works even during static initialisation.
std::map<std::string, InventoryItemFactory::Maker, std::less<>>& Makers() {
    static std::map<std::string, InventoryItemFactory::Maker, std::less<>> makers;
    return makers;
}

}  // namespace

void InventoryItemFactory::Register(std::string_view typeName, Maker maker) {
    std::lock_guard lock(g_makersMutex);
    Makers().try_emplace(std::string(typeName), std::move(maker));
}

std::unique_ptr<IInventoryItem> InventoryItemFactory::Create(std::string_view typeName) {
    std::lock_guard lock(g_makersMutex);
    const auto found = Makers().find(typeName);
    // The maker runs with the lock held, so it must not call Register or Create.
    return found == Makers().end() ? nullptr : found->second();
}

}  // namespace TarnFramework::Player::Inventory
