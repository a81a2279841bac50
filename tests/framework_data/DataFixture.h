/*
 * Gives the database tests a small record type, a second type that clashes with it by name, and
 * short ways to build records and stores. A store takes its folder from the caller, so two stores
 * made over one folder behave like two runs of the application. ScopedVersion changes a
 * process-wide setting and puts it back at the end of its scope.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppVersion.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryDataFolder.h"
#include "framework/data/database/GameDatabaseManager.h"
#include "framework/data/database/JsonDatabase.h"
#include "framework/data/database/JsonReader.h"
#include "framework/data/database/JsonWriter.h"
#include "tests/engine_storage/TestSupport.h"

namespace DataTests {

// A small record of the tests' own: a whole number and a text, each of its own JSON type.
class Purse : public TarnFramework::GameDatabase::Data::JSONData::JsonDatabase {
public:
    static constexpr std::string_view ClassName = "Purse";
    int coins = 0;
    std::string owner;

    nlohmann::json ToJson() const override { return {{"coins", coins}, {"owner", owner}}; }
    // A missing or mistyped "coins" throws, which is how a damaged record shows itself to the
    // reader; a missing "owner" just becomes the empty text.
    void FromJson(const nlohmann::json& json) override {
        coins = json.at("coins").get<int>();
        owner = json.value("owner", std::string());
    }
};

// Another class of the same short name, as another namespace would declare it.
class OtherPurse : public TarnFramework::GameDatabase::Data::JSONData::JsonDatabase {
public:
    // The class key is computed from this name, so both classes lead to one key and one file.
    static constexpr std::string_view ClassName = "Purse";
    nlohmann::json ToJson() const override { return nlohmann::json::object(); }
    void FromJson(const nlohmann::json&) override {}
};

inline std::shared_ptr<Purse> MakePurse(int coins, std::string owner = "ann") {
    auto purse = std::make_shared<Purse>();
    purse->coins = coins;
    purse->owner = std::move(owner);
    return purse;
}

// Without a crypto the files are plain JSON, which lets tests place and read them as text.
inline std::unique_ptr<TarnFramework::GameDatabase::GameDatabaseManager> MakeStore(
    std::shared_ptr<Engine::DataFolder> folder,
    std::shared_ptr<TarnFramework::GameDatabase::IDataCrypto> crypto = nullptr) {
    using namespace TarnFramework::GameDatabase;
    return std::make_unique<GameDatabaseManager>(std::make_shared<Data::JSONData::JsonWriter>(),
                                                 std::make_shared<Data::JSONData::JsonReader>(),
                                                 std::move(crypto), std::move(folder));
}

inline std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The application's version for one test.
class ScopedVersion {
public:
    // The old version is copied in the initializer, which runs before the body replaces it. Scopes
    // that nest unwind in reverse order and end at the version that was set first.
    explicit ScopedVersion(std::string_view version) : _previous(Engine::AppVersion::Text()) {
        Engine::AppVersion::Set(version);
    }
    ~ScopedVersion() { Engine::AppVersion::Set(_previous); }
    ScopedVersion(const ScopedVersion&) = delete;
    ScopedVersion& operator=(const ScopedVersion&) = delete;

private:
    std::string _previous;
};

}  // namespace DataTests
