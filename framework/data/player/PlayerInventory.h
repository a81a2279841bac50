#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/data/database/JsonDatabase.h"
#include "framework/data/player/IInventoryItem.h"
#include "services/TypeName.h"

namespace TarnFramework::Player::Inventory {

// A named bag of items and a named bag of settings; a record of the record store. Nothing is
// ever removed.
class PlayerInventory final : public GameDatabase::Data::JSONData::JsonDatabase {
public:
    static constexpr std::string_view ClassName = "PlayerInventory";
    using ItemMap = std::map<std::string, std::shared_ptr<IInventoryItem>, std::less<>>;

    PlayerInventory();

    // Adds unless the name is there already.
    void AddItem(std::string_view name, std::shared_ptr<IInventoryItem> item);
    // Replaces only an item that is there.
    void OverrideItem(std::string_view name, std::shared_ptr<IInventoryItem> item);
    std::shared_ptr<IInventoryItem> GetItem(std::string_view name) const;
    // The item under `name` as a T; a new default T is added first when there is none. None,
    // with an error logged, when the item there is of another class.
    template <class T>
    std::shared_ptr<T> Lazy_GetItem(std::string_view name) {
        if (!CheckHasItem(name)) AddItem(name, std::make_shared<T>());
        auto item = std::dynamic_pointer_cast<T>(GetItem(name));
        if (item == nullptr) LogMismatch(name, Singleton::FullTypeName<T>());
        return item;
    }
    bool CheckHasItem(std::string_view name) const;
    void AddSetting(std::string_view name, std::shared_ptr<IInventoryItem> setting);
    std::shared_ptr<IInventoryItem> GetSetting(std::string_view name) const;

    const ItemMap& Items() const { return _playerInventory; }
    const ItemMap& Settings() const { return _playerSetting; }

    // Registers the item classes with the item factory, by which stored items are made again.
    // Safe to call any number of times; every inventory calls it when made.
    static void SupportAOT();

    nlohmann::json ToJson() const override;
    // Throws on a map that is not an object, an item without a known "$type" or of a wrong shape.
    void FromJson(const nlohmann::json& json) override;

private:
    static void LogMismatch(std::string_view name, const std::string& typeName);

    ItemMap _playerInventory;
    ItemMap _playerSetting;
};

}  // namespace TarnFramework::Player::Inventory
