#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/storage/DataFolder.h"
#include "framework/data/database/IData.h"
#include "framework/data/database/IDataCrypto.h"
#include "framework/data/database/IDataReader.h"
#include "framework/data/database/IDataWriter.h"
#include "services/TypeName.h"

namespace TarnFramework::GameDatabase {

// The store of typed records: one record per class, cached once loaded, each kept as the file
// "GameDatabase/file_<class key>_v_<version>" of the data folder with the saves' rules (atomic
// write, a ".bak", a damaged file kept aside and its backup tried). After an update the file
// of the version that last saved is read until the first save writes the new version's.
//
// Loads never throw: a file that cannot be read gives none (logged), cached until a save.
class GameDatabaseManager {
public:
    static constexpr std::string_view DATA_FOLDER_NAME = "GameDatabase";
    static constexpr std::string_view PLAYERPREF_LAST_VERSION = "LastVersion";

    // Nothing is written before the first save. A "LastVersion" in the settings that is not
    // letters, digits and "_" is ignored (it would become part of a file name).
    GameDatabaseManager(std::shared_ptr<IDataWriter> writer, std::shared_ptr<IDataReader> reader,
                        std::shared_ptr<IDataCrypto> crypto,
                        std::shared_ptr<Engine::DataFolder> folder = Engine::DataFolder::Current());

    void SetDataWriter(std::shared_ptr<IDataWriter> writer) { _writer = std::move(writer); }
    void SetDataReader(std::shared_ptr<IDataReader> reader) { _reader = std::move(reader); }
    // Files already written stay as they are until saved again.
    void SetCrypto(std::shared_ptr<IDataCrypto> crypto) { _crypto = std::move(crypto); }

    // The record of class T, or none: no file, a damaged one, no reader, or a cached record of
    // another class of the same short name (logged).
    template <class T>
    std::shared_ptr<T> Load() {
        static_assert(std::is_base_of_v<IData, T>);
        const std::string typeName = Singleton::FullTypeName<T>();
        return Checked<T>(LoadRecord(ClassKey(T::ClassName), typeName, [] { return std::make_shared<T>(); }),
                          typeName);
    }
    // Writes the record of class T and keeps it as the cached one (also when the write fails).
    // False (logged) when it was not written; "LastVersion" moves on only after a write.
    template <class T>
    bool Save(std::shared_ptr<T> instance) {
        static_assert(std::is_base_of_v<IData, T>);
        return SaveRecord(ClassKey(T::ClassName), Singleton::FullTypeName<T>(), std::move(instance));
    }

    // The key of a record class, a hash of its short name's UTF-16 code units (ASCII names).
    static std::int32_t ClassKey(std::string_view shortName);
    // The data-folder name of a record file: "/GameDatabase/file_<key>_v_<version>".
    static std::string FileName(std::int32_t key, std::string_view version);

    const std::string& LastVersion() const { return _lastVersion; }
    const std::string& CurrentVersion() const { return _currentVersion; }

private:
    using Factory = std::function<std::shared_ptr<IData>()>;

    std::shared_ptr<IData> LoadRecord(std::int32_t key, const std::string& typeName, const Factory& make);
    bool SaveRecord(std::int32_t key, const std::string& typeName, std::shared_ptr<IData> instance);
    static void LogMismatch(const IData& cached, const std::string& typeName);

    template <class T>
    static std::shared_ptr<T> Checked(const std::shared_ptr<IData>& record, const std::string& typeName) {
        if (record == nullptr) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (typed == nullptr) LogMismatch(*record, typeName);
        return typed;
    }

    std::shared_ptr<Engine::DataFolder> _folder;
    std::shared_ptr<IDataCrypto> _crypto;
    std::shared_ptr<IDataWriter> _writer;
    std::shared_ptr<IDataReader> _reader;
    std::string _lastVersion;
    std::string _currentVersion;
    std::unordered_map<std::int32_t, std::shared_ptr<IData>> _dataMap;
};

}  // namespace TarnFramework::GameDatabase
