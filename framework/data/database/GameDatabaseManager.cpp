/*
 * Maps record classes to cached objects and to versioned files in the data folder. The typed Load
 * and Save reduce a class to its hash key and full name, then hand over to LoadRecord and
 * SaveRecord, which share the cache and the version texts. Loading goes from the cache to the
 * current version's file and then to that of the last saving version, with the reader decoding the
 * bytes. Saving fills the cache first, then has the writer make the bytes and the folder store
 * them, and records the version last.
 */
#include "framework/data/database/GameDatabaseManager.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

#include "engine/core/AppVersion.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFile.h"
#include "framework/data/database/WriterException.h"

namespace TarnFramework::GameDatabase {

namespace {

// Empty text fails, since all_of alone would accept it. "1_2_0" passes, while "1.2.0" and "../x"
// do not.
bool IsVersionText(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // past ASCII can have.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

// A rejected value comes back empty, just like an absent one, and LoadRecord then tries no older
// file.
std::string StoredLastVersion(Engine::KeyValueStore& settings) {
    const std::string stored = settings.GetString(GameDatabaseManager::PLAYERPREF_LAST_VERSION);
    if (stored.empty() || IsVersionText(stored)) return stored;
    Engine::Log::Warning("The settings' \"LastVersion\" \"" + stored +
                         "\" is no version text (letters, digits and \"_\"); it is ignored");
    return {};
}

}  // namespace

// The folder must not be null. It is the first member declared and so the first initialised, which
// lets the initialiser of _lastVersion already read its settings.
GameDatabaseManager::GameDatabaseManager(std::shared_ptr<IDataWriter> writer,
                                         std::shared_ptr<IDataReader> reader,
                                         std::shared_ptr<IDataCrypto> crypto,
                                         std::shared_ptr<Engine::DataFolder> folder)
    : _folder(std::move(folder)),
      _crypto(std::move(crypto)),
      _writer(std::move(writer)),
      _reader(std::move(reader)),
      _lastVersion(StoredLastVersion(_folder->Settings())),
      _currentVersion(Engine::AppVersion::Text()) {
    // "1.2.0" becomes "1_2_0", a form that IsVersionText accepts when it is read back from the
    // settings.
    std::replace(_currentVersion.begin(), _currentVersion.end(), '.', '_');
}

// Characters at even positions go into a, those at odd positions into b. For "AB", a is 177573 ^
// 65 = 177636 and b is 177573 ^ 66 = 177639. Unsigned arithmetic lets the products wrap without
// undefined behaviour. Existing file names depend on this result, so changing it would orphan
// them.
std::int32_t GameDatabaseManager::ClassKey(std::string_view shortName) {
    std::uint32_t a = 5381;
    std::uint32_t b = 5381;
    for (std::size_t i = 0; i < shortName.size() && shortName[i] != '\0'; i += 2) {
        a = (a * 33u) ^ static_cast<unsigned char>(shortName[i]);
        if (i + 1 >= shortName.size() || shortName[i + 1] == '\0') break;
        b = (b * 33u) ^ static_cast<unsigned char>(shortName[i + 1]);
    }
    return static_cast<std::int32_t>(a + b * 1566083941u);
}

// A key can be negative: -5 with "1_2_0" gives "/GameDatabase/file_-5_v_1_2_0".
std::string GameDatabaseManager::FileName(std::int32_t key, std::string_view version) {
    return "/" + std::string(DATA_FOLDER_NAME) + "/file_" + std::to_string(key) + "_v_" +
           std::string(version);
}

std::shared_ptr<IData> GameDatabaseManager::LoadRecord(std::int32_t key, const std::string& typeName,
                                                       const Factory& make) {
    if (auto cached = _dataMap.find(key); cached != _dataMap.end()) return cached->second;
    if (_reader == nullptr) return nullptr;

    std::shared_ptr<IData> record;
    const auto decode = [&](std::span<const std::uint8_t> bytes) {
        // Each attempt fills a new object, and record is set only once Read has returned, so
        // fields from a damaged file cannot mix with those of its backup.
        auto fresh = make();
        _reader->Read(bytes, _crypto.get(), *fresh);
        record = std::move(fresh);
    };
    const auto describe = [&](std::string_view path, std::string_view why) {
        return "Failed to load object " + typeName + " at file path " + std::string(path) + " because of " +
               std::string(why);
    };
    std::vector<std::uint8_t> buffer;
    Engine::SaveSource source =
        Engine::SaveFile::Load(*_folder, FileName(key, _currentVersion), decode, buffer, describe);
    // Only a missing file leads to the older version. A damaged current file does not, so older
    // data never silently takes its place.
    if (source == Engine::SaveSource::Missing && !_lastVersion.empty() && _lastVersion != _currentVersion)
        source = Engine::SaveFile::Load(*_folder, FileName(key, _lastVersion), decode, buffer, describe);
    // A missing file is not cached, so the next Load looks for it again.
    if (source == Engine::SaveSource::Missing) return nullptr;
    _dataMap[key] = record;
    return record;
}

bool GameDatabaseManager::SaveRecord(std::int32_t key, const std::string& typeName,
                                     std::shared_ptr<IData> instance) {
    if (instance == nullptr) return false;
    // The cache shares the caller's object rather than copying it, so later changes to that object
    // show up in Load without another save.
    _dataMap[key] = instance;
    if (_writer == nullptr) return false;
    const std::string name = FileName(key, _currentVersion);
    std::string error;
    bool written = false;
    // A record that cannot be converted and a folder that cannot write both leave written false
    // and end in the one error report below.
    try {
        written = _folder->Write(name, _writer->Write(*instance, _crypto.get()), error);
    } catch (const Exception::WriterException& failure) {
        error = failure.what();
    }
    if (!written) {
        Engine::Log::Error("Failed to save object " + typeName + " at file path " + _folder->Path() + name +
                           " because of " + error);
        return false;
    }
    _lastVersion = _currentVersion;
    auto& settings = _folder->Settings();
    settings.SetString(PLAYERPREF_LAST_VERSION, _lastVersion);
    settings.Save();
    return true;
}

// Reached from Checked when the cast fails. The typeid of a reference to a polymorphic class names
// the object's actual class, not IData.
void GameDatabaseManager::LogMismatch(const IData& cached, const std::string& typeName) {
    Engine::Log::Error("The record cached for " + typeName + " is a " +
                       Singleton::DottedTypeName(typeid(cached)) + "; none is given");
}

}  // namespace TarnFramework::GameDatabase
