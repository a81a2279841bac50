#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

class DataFolder;

// The engine's key-value settings store: small switches and prompt state ("MuteSound",
// "Rated", ...). Kept as one JSON object in "settings.json" of its data folder, read on first
// use and written atomically by `Save`, in SettingsJson's form. A damaged settings file (not
// JSON, no object, or nested too deep) reads as empty (logged); the damaged file is kept aside
// before the next save replaces it. Keys of a kind the store does not serve are left out.
//
// Getters give the fallback when the key is missing or holds another type. Thread-safe.
class KeyValueStore {
public:
    static constexpr std::string_view FileName = "/settings.json";

    explicit KeyValueStore(DataFolder& folder);

    // The store of the calling thread's current data folder.
    static KeyValueStore& Current();

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the store to its file; false (logged) when it could not be written, in which
    // case the values stay in memory and the next `Save` tries again.
    bool Save();

private:
    void LoadOnce() const;

    DataFolder& _folder;
    mutable std::mutex _mutex;
    mutable bool _loaded = false;
    mutable bool _damaged = false;
    mutable nlohmann::json _values = nlohmann::json::object();
};

}  // namespace Engine
