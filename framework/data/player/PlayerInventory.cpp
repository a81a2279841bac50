/*
 * Keeps items and settings in two separate maps and carries them to and from JSON. On writing,
 * each item's own JSON gets its class name under "$type"; on reading, that name picks a maker from
 * InventoryItemFactory, and the new item then reads its fields from the same entry. Null pointers
 * are kept out of both maps, which the writing relies on. Items are handed out as shared pointers,
 * so a caller's change to one shows in the inventory.
 */
#include "framework/data/player/PlayerInventory.h"

#include "engine/core/Log.h"
#include "framework/data/player/CurrentGameInventory.h"
#include "framework/data/player/InventoryItem.h"
#include "framework/data/player/InventoryItemFactory.h"

namespace TarnFramework::Player::Inventory {

namespace {

constexpr const char* _TYPE_KEY = "$type";

nlohmann::json MapToJson(const PlayerInventory::ItemMap& items) {
    auto json = nlohmann::json::object();
    // Both maps keep their names in order: each goes in at the end, compared with no other.
    auto& object = json.get_ref<nlohmann::json::object_t&>();
    for (const auto& [name, item] : items) {
        auto entry = item->ToJson();
        // Set after ToJson, so it replaces any "$type" the item wrote itself.
        entry[_TYPE_KEY] = std::string(item->TypeName());
        object.emplace_hint(object.end(), name, std::move(entry));
    }
    return json;
}

PlayerInventory::ItemMap MapFromJson(const nlohmann::json& json, std::string_view field) {
    PlayerInventory::ItemMap items;
    const auto found = json.find(field);
    // An absent map reads as an empty one, so FromJson then clears what the inventory held there.
    if (found == json.end()) return items;
    if (!found->is_object()) throw std::invalid_argument(std::string(field) + " is not an object");
    for (const auto& [name, entry] : found->items()) {
        // An entry that is not an object takes the same path as one without the key, and both
        // throw below.
        const auto type = entry.is_object() ? entry.find(_TYPE_KEY) : entry.end();
        if (type == entry.end() || !type->is_string())
            throw std::invalid_argument("the item \"" + name + "\" has no \"$type\"");
        const auto& typeName = type->get_ref<const std::string&>();
        // One unknown class fails the whole read; the item is not skipped.
        auto item = InventoryItemFactory::Create(typeName);
        if (item == nullptr)
            throw std::invalid_argument("the item \"" + name + "\" is of the unknown type \"" + typeName +
                                        "\"");
        item->FromJson(entry);
        items.emplace_hint(items.end(), name, std::move(item));
    }
    return items;
}

std::shared_ptr<IInventoryItem> Find(const PlayerInventory::ItemMap& items, std::string_view name) {
    const auto found = items.find(name);
    return found == items.end() ? nullptr : found->second;
}

}  // namespace

PlayerInventory::PlayerInventory() {
    // Done on construction so that the classes are registered before FromJson looks them up.
    SupportAOT();
}

void PlayerInventory::SupportAOT() {
    // Another item class must be registered, here or elsewhere, before a stored item of it is
    // read.
    InventoryItemFactory::Register<InventoryItem>();
    InventoryItemFactory::Register<CurrentGameInventory>();
}

void PlayerInventory::AddItem(std::string_view name, std::shared_ptr<IInventoryItem> item) {
    if (item != nullptr) _playerInventory.try_emplace(std::string(name), std::move(item));
}

void PlayerInventory::OverrideItem(std::string_view name, std::shared_ptr<IInventoryItem> item) {
    const auto found = _playerInventory.find(name);
    // Only the map's pointer changes: a caller still holding the earlier item keeps it, but its
    // changes no longer reach the inventory.
    if (found != _playerInventory.end() && item != nullptr) found->second = std::move(item);
}

std::shared_ptr<IInventoryItem> PlayerInventory::GetItem(std::string_view name) const {
    return Find(_playerInventory, name);
}

bool PlayerInventory::CheckHasItem(std::string_view name) const {
    return _playerInventory.contains(name);
}

void PlayerInventory::AddSetting(std::string_view name, std::shared_ptr<IInventoryItem> setting) {
    if (setting != nullptr) _playerSetting.try_emplace(std::string(name), std::move(setting));
}

std::shared_ptr<IInventoryItem> PlayerInventory::GetSetting(std::string_view name) const {
    return Find(_playerSetting, name);
}

nlohmann::json PlayerInventory::ToJson() const {
    return {{"_playerInventory", MapToJson(_playerInventory)}, {"_playerSetting", MapToJson(_playerSetting)}};
}

void PlayerInventory::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("an inventory is a JSON object");
    // Both maps are read in full before either is assigned, so a throw leaves the inventory as it
    // was.
    auto items = MapFromJson(json, "_playerInventory");
    auto settings = MapFromJson(json, "_playerSetting");
    _playerInventory = std::move(items);
    _playerSetting = std::move(settings);
}

// Lazy_GetItem calls this when its cast fails; the item under that name stays in place.
void PlayerInventory::LogMismatch(std::string_view name, const std::string& typeName) {
    Engine::Log::Error("The inventory's item \"" + std::string(name) + "\" is no " + typeName +
                       "; none is given");
}

}  // namespace TarnFramework::Player::Inventory
