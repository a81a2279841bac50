/*
 * Holds one global record and at most one profile record in memory and moves them to and from
 * files. A load runs from file bytes through the optional decryption and JSON parsing into a newly
 * made record; a save runs the same path backwards. A record must be loaded before it can be saved
 * or asked for data. Both records share the store's prototype map, so defaults added later reach
 * records already loaded.
 */
#include "framework/data/profile/GameData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "framework/data/profile/ProfileNameInvalidException.h"
#include "framework/data/profile/ProfileNameIsNullException.h"

namespace Zelvane::App::Core::Data {

namespace {

constexpr std::size_t _MAX_PROFILE_NAME = 32;
constexpr std::string_view _FILE_EXTENSION = ".dat";

// Called first by the methods that load, switch or delete by name, before a path is built from it.
// An empty name has its own exception, so it is tested ahead of the general rule.
void CheckProfileName(std::string_view profileName) {
    if (profileName.empty()) throw ProfileNameIsNullException();
    if (!GameData::IsValidProfileName(profileName))
        throw ProfileNameInvalidException(std::string(profileName));
}

}  // namespace

GameData::GameData(std::shared_ptr<ICryptoPlugin> cryptoPlugin, std::shared_ptr<Engine::DataFolder> folder)
    : GameData(std::move(cryptoPlugin), std::move(folder), RecordClasses()) {}

GameData::GameData(std::shared_ptr<ICryptoPlugin> cryptoPlugin, std::shared_ptr<Engine::DataFolder> folder,
                   RecordClasses classes)
    : _folder(std::move(folder)), _classes(std::move(classes)), _cryptoPlugin(std::move(cryptoPlugin)) {}

bool GameData::IsValidProfileName(std::string_view profileName) {
    if (profileName.empty() || profileName.size() > _MAX_PROFILE_NAME) return false;
    if (profileName.front() == ' ' || profileName.back() == ' ') return false;
    // Plain ASCII ranges keep the answer independent of the locale. Dots and slashes fail, so a
    // name such as "a/b" cannot become a path of more than one part.
    return std::all_of(profileName.begin(), profileName.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
               c == '_' || c == '-';
    });
}

// "bob" becomes "/Profiles/bob.dat".
std::string GameData::ProfileFile(std::string_view profileName) {
    return "/" + std::string(PROFILE_DATA_FOLDER_NAME) + "/" + std::string(profileName) +
           std::string(_FILE_EXTENSION);
}

// Gives null when no attempt at decoding succeeds, and the callers then make an empty record
// themselves.
template <class R>
std::shared_ptr<R> GameData::Read(std::string_view name, const std::function<std::shared_ptr<R>()>& make) {
    std::shared_ptr<R> record;
    const auto decode = [&](std::span<const std::uint8_t> bytes) {
        const std::string text = _cryptoPlugin != nullptr
                                     ? _cryptoPlugin->Decrypt(bytes)
                                     : std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Each attempt fills its own new record, and `record` is set only as the last step, so
        // data from an attempt that threw partway is never returned.
        auto fresh = make();
        fresh->FromJson(nlohmann::json::parse(text));
        record = std::move(fresh);
    };
    std::vector<std::uint8_t> buffer;
    Engine::SaveFile::Load(*_folder, name, decode, buffer);
    return record;
}

bool GameData::Write(std::string_view name, const nlohmann::json& record) {
    std::vector<std::uint8_t> bytes;
    // dump throws on text that is not valid UTF-8, and the plugin may throw too. Either happens
    // before Save is called, so the file already there is not touched.
    try {
        const std::string text = record.dump();
        bytes = _cryptoPlugin != nullptr ? _cryptoPlugin->Encrypt(text)
                                         : std::vector<std::uint8_t>(text.begin(), text.end());
    } catch (const std::exception& failure) {
        Engine::Log::Error("Could not save " + _folder->Path() + std::string(name) + " (" + failure.what() +
                           ")");
        return false;
    }
    return Engine::SaveFile::Save(*_folder, name, bytes);
}

void GameData::LoadGlobalData() {
    // A second call does nothing, so it cannot overwrite unsaved changes with the file's older
    // data.
    if (_globalData != nullptr) return;
    _globalData = Read<GlobalData>("/" + std::string(GLOBAL_DATA_FILE_NAME), _classes.global);
    if (_globalData == nullptr) _globalData = _classes.global();
    _globalData->SetPrototypeData(_prototypeData);
}

bool GameData::SaveGlobalData() {
    if (_globalData == nullptr) return false;
    return Write("/" + std::string(GLOBAL_DATA_FILE_NAME), _globalData->ToJson());
}

void GameData::LoadOrCreateProfileData(std::string_view profileName) {
    CheckProfileName(profileName);
    // Asking for the profile already loaded keeps its unsaved changes and raises no event.
    if (_profileData != nullptr && _profileData->name == profileName) return;
    // A name without a file starts empty: never with the data of the profile loaded before.
    auto loaded = Read<ProfileData>(ProfileFile(profileName), _classes.profile);
    _profileData = loaded != nullptr ? std::move(loaded) : _classes.profile();
    _profileData->SetPrototypeData(_prototypeData);
    // Set after the read, so the requested name wins over whatever the read left there;
    // SaveProfileData builds its path from it.
    _profileData->name = std::string(profileName);
    // Raised last, so that handlers find the new profile complete, with its name and prototypes.
    OnProfileLoaded.Raise();
}

void GameData::SwitchProfile(std::string_view profileName, bool isSaveBeforeSwitch) {
    // Checked before the save, so a bad name throws without writing the current profile.
    CheckProfileName(profileName);
    if (_profileData != nullptr && isSaveBeforeSwitch) SaveProfileData();
    LoadOrCreateProfileData(profileName);
}

bool GameData::SaveProfileData() {
    if (_profileData == nullptr) return false;
    return Write(ProfileFile(_profileData->name), _profileData->ToJson());
}

bool GameData::DeleteProfileData(std::string_view profileName) {
    CheckProfileName(profileName);
    // With the record dropped, a later SaveProfileData returns false and does not write the
    // deleted file again.
    if (_profileData != nullptr && _profileData->name == profileName) _profileData = nullptr;
    const std::string file = ProfileFile(profileName);
    bool removed = true;
    // The backup goes too, since a later load of the same name could otherwise restore the profile
    // from it. A failure on the first file does not stop the attempt on the second.
    for (const std::string& name : {file, file + std::string(Engine::DataFolder::BackupSuffix)}) {
        std::string error;
        if (!_folder->Remove(name, error)) {
            Engine::Log::Error("Could not remove " + _folder->Path() + name + " (" + error + ")");
            removed = false;
        }
    }
    return removed;
}

std::optional<std::string> GameData::GetCurrentProfileName() const {
    if (_profileData == nullptr) return std::nullopt;
    return _profileData->name;
}

std::vector<std::string> GameData::GetProfileNames() const {
    std::string error;
    std::vector<std::string> names;
    for (const std::string& file : _folder->List("/" + std::string(PROFILE_DATA_FOLDER_NAME), error)) {
        // "bob.dat" gives "bob"; "bob.dat.bak" does not end in the extension and is passed over.
        if (!file.ends_with(_FILE_EXTENSION)) continue;
        const std::string name = file.substr(0, file.size() - _FILE_EXTENSION.size());
        // Files whose names break the rule are left out, so each name returned is one that
        // LoadOrCreateProfileData accepts.
        if (IsValidProfileName(name)) names.push_back(name);
    }
    if (!error.empty()) Engine::Log::Error("Could not list the profiles (" + error + ")");
    return names;
}

void GameData::AddPrototypeData(const std::string& typeName, const std::optional<nlohmann::json>& variant) {
    // Replaces an earlier default of the same type; an empty variant changes nothing and does not
    // remove one.
    if (variant.has_value()) (*_prototypeData)[typeName] = *variant;
}

void GameData::AddPrototypeData(const PrototypeMap& prototypeData) {
    for (const auto& [typeName, variant] : prototypeData) AddPrototypeData(typeName, variant);
}

// Resets only the records in memory; their files change at the next save. The event is raised even
// when neither record is loaded.
void GameData::ClearDefaultData() {
    if (_profileData != nullptr) _profileData->ClearDefaultData();
    if (_globalData != nullptr) _globalData->ClearDefaultData();
    OnDefaultDataCleared.Raise();
}

}  // namespace Zelvane::App::Core::Data
