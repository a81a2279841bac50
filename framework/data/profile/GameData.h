#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/storage/DataFolder.h"
#include "framework/data/profile/GlobalData.h"
#include "framework/data/profile/GlobalDataNotLoadedException.h"
#include "framework/data/profile/ICryptoPlugin.h"
#include "framework/data/profile/MemoryCached.h"
#include "framework/data/profile/ProfileData.h"
#include "framework/data/profile/ProfileDataNotLoadedException.h"

namespace Zelvane::App::Core::Data {

// A game's data in JSON files (compact) of the data folder: one global record ("Global.dat")
// and one record per named profile ("Profiles/<name>.dat"), with the saves' rules (atomic
// writes with a ".bak", a damaged file kept aside and its backup tried). Nothing is written
// before a save; loads never throw on what a file holds.
//
// A profile name is 1 to 32 letters A-Z a-z, digits, spaces, "_" and "-", with no space first
// or last; any other name (it becomes a file name) throws ProfileNameInvalidException before
// any file is touched.
class GameData {
public:
    static constexpr std::string_view GLOBAL_DATA_FILE_NAME = "Global.dat";
    static constexpr std::string_view PROFILE_DATA_FOLDER_NAME = "Profiles";
    static constexpr std::string_view PROFILE_DATA_FILE_NAME_TEMPLATE = "{0}.dat";
    static constexpr std::string_view PROFILE_DATA_DEFAULT_NAME = "default";

    // What the game's records are: by default the plain GlobalData and ProfileData.
    struct RecordClasses {
        std::function<std::shared_ptr<GlobalData>()> global = [] { return std::make_shared<GlobalData>(); };
        std::function<std::shared_ptr<ProfileData>()> profile = [] {
            return std::make_shared<ProfileData>();
        };
    };

    // `cryptoPlugin` may be none: plain text files.
    explicit GameData(std::shared_ptr<ICryptoPlugin> cryptoPlugin,
                      std::shared_ptr<Engine::DataFolder> folder = Engine::DataFolder::Current());
    GameData(std::shared_ptr<ICryptoPlugin> cryptoPlugin, std::shared_ptr<Engine::DataFolder> folder,
             RecordClasses classes);

    void LoadGlobalData();
    // False (logged) when nothing was written: no global record loaded, or the write failed.
    bool SaveGlobalData();
    template <class T>
    T* GetGlobalData() {
        if (_globalData == nullptr) throw GlobalDataNotLoadedException();
        return _globalData->GetData<T>();
    }

    void LoadOrCreateProfileData(std::string_view profileName);
    void LoadDefaultProfileData() { LoadOrCreateProfileData(PROFILE_DATA_DEFAULT_NAME); }
    void SwitchProfile(std::string_view profileName, bool isSaveBeforeSwitch);
    bool SaveProfileData();
    template <class T>
    T* GetProfileData() {
        if (_profileData == nullptr) throw ProfileDataNotLoadedException();
        return _profileData->GetData<T>();
    }
    // Forgets the profile if it is the loaded one, and removes its file and backup. False
    // (logged) when a file could not be removed.
    bool DeleteProfileData(std::string_view profileName);
    std::optional<std::string> GetCurrentProfileName() const;
    // The profiles that have a file, by name; backups, temporaries and damaged copies are not
    // profiles.
    std::vector<std::string> GetProfileNames() const;

    MemoryCached& MemCached() { return _memCached; }

    void AddPrototypeData(const std::string& typeName, const std::optional<nlohmann::json>& variant);
    void AddPrototypeData(const PrototypeMap& prototypeData);
    void ClearPrototypeData() { _prototypeData->clear(); }
    void ClearDefaultData();

    // Whether `profileName` is one the store accepts.
    static bool IsValidProfileName(std::string_view profileName);

    Engine::Event<> OnProfileLoaded;
    Engine::Event<> OnDefaultDataCleared;

private:
    static std::string ProfileFile(std::string_view profileName);
    // The record in `name`, or none when there is no good file or backup.
    template <class R>
    std::shared_ptr<R> Read(std::string_view name, const std::function<std::shared_ptr<R>()>& make);
    bool Write(std::string_view name, const nlohmann::json& record);

    std::shared_ptr<Engine::DataFolder> _folder;
    RecordClasses _classes;
    std::shared_ptr<ICryptoPlugin> _cryptoPlugin;
    std::shared_ptr<GlobalData> _globalData;
    std::shared_ptr<ProfileData> _profileData;
    MemoryCached _memCached;
    std::shared_ptr<PrototypeMap> _prototypeData = std::make_shared<PrototypeMap>();
};

}  // namespace Zelvane::App::Core::Data
