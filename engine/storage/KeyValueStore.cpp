/*
 * Holds the settings as one JSON object in memory and moves it to and from a data folder. The
 * getters, setters and Save take the mutex and then call LoadOnce, so the file is read at the
 * first use and later calls work on _values. Setters change memory only; Save writes the whole
 * object. A file that could not be read or parsed marks the store damaged, and Save then sets that
 * file aside before it writes.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SettingsJson.h"

namespace Engine {

KeyValueStore::KeyValueStore(DataFolder& folder) : _folder(folder) {}

KeyValueStore& KeyValueStore::Current() {
    return DataFolder::Current()->Settings();
}

// Called with _mutex held, since it changes the mutable fields even from const getters.
void KeyValueStore::LoadOnce() const {
    if (_loaded) return;
    // Set before the read, so a failed load is not repeated at each access.
    _loaded = true;
    SaveFile::SetAsideNonFiles(_folder, FileName);
    std::vector<std::uint8_t> bytes;
    std::string error;
    const ReadStatus status = _folder.Read(FileName, bytes, error);
    // No file yet is a normal first start: the store is empty but not damaged, so Save has nothing
    // to keep aside.
    if (status == ReadStatus::Missing) return;
    if (status == ReadStatus::Ok) {
        std::vector<std::string> dropped;
        if (auto values = SettingsJson::Parse(bytes, error, dropped)) {
            _values = std::move(*values);
            for (const auto& key : dropped) {
                Log::Warning("Settings file " + _folder.Path() + std::string(FileName) + ": the value of \"" +
                             key + "\" is of no kind the settings hold; it is left out");
            }
            return;
        }
    }
    // Reached when the read failed or Parse gave no object; _values is still the empty object
    // then.
    _damaged = true;
    Log::Error("Settings file " + _folder.Path() + std::string(FileName) + " cannot be read (" + error +
               "); the settings start empty");
}

namespace {

const nlohmann::json* Lookup(const nlohmann::json& values, std::string_view key) {
    auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

}  // namespace

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    std::lock_guard lock(_mutex);
    LoadOnce();
    const auto* value = Lookup(_values, key);
    if (value == nullptr || !value->is_number_integer()) return fallback;
    // Read as 64 bits so the range can be checked: 3000000000 lies above INT32_MAX (2147483647)
    // and gives the fallback, not a wrapped number.
    const auto number = value->get<std::int64_t>();
    return number < INT32_MIN || number > INT32_MAX ? fallback : static_cast<std::int32_t>(number);
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    std::lock_guard lock(_mutex);
    LoadOnce();
    _values[std::string(key)] = value;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(_mutex);
    LoadOnce();
    const auto* value = Lookup(_values, key);
    // A JSON integer such as 2 is not a float here and gives the fallback.
    return value == nullptr || !value->is_number_float() ? fallback : value->get<float>();
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(_mutex);
    LoadOnce();
    // Widening to double is exact, so GetFloat gets the same float back from memory.
    _values[std::string(key)] = static_cast<double>(value);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(_mutex);
    LoadOnce();
    const auto* value = Lookup(_values, key);
    return value == nullptr || !value->is_string() ? std::string(fallback) : value->get<std::string>();
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(_mutex);
    LoadOnce();
    _values[std::string(key)] = std::string(value);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    LoadOnce();
    return _values.contains(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    LoadOnce();
    if (auto found = _values.find(key); found != _values.end()) _values.erase(found);
}

void KeyValueStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    LoadOnce();
    _values = nlohmann::json::object();
}

bool KeyValueStore::Save() {
    std::lock_guard lock(_mutex);
    LoadOnce();
    std::string error;
    if (_damaged) {
        // Never replace a file we could not read without keeping it.
        const std::string aside = _folder.SetAside(FileName, error);
        if (aside.empty()) {
            Log::Error("Could not keep the damaged settings file " + _folder.Path() + std::string(FileName) +
                       " aside (" + error + "); the settings are not saved");
            return false;
        }
        Log::Error("The damaged settings file was kept as " + _folder.Path() + aside);
        // Cleared as soon as the file has moved, so if the write below fails the next Save does
        // not look for it again. A failed SetAside leaves the flag set, and the next Save tries
        // once more.
        _damaged = false;
    }
    const std::string text = SettingsJson::Write(_values);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!_folder.Write(FileName, {bytes, text.size()}, error)) {
        Log::Error("Could not save the settings to " + _folder.Path() + std::string(FileName) + ": " + error);
        return false;
    }
    return true;
}

}  // namespace Engine
