#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/SaveFile.h"

namespace Engine {
class DataFolder;
}

namespace Platform::Games {

// One JSON file the offline games service keeps in the data folder, read with the save files'
// recovery and written atomically. `label` names the file in log lines ("Leaderboard file").
class ServiceFile final {
public:
    template <typename Entry>
    using Entries = std::map<std::string, Entry, std::less<>>;

    // Decodes the file, else its backup (a damaged file is kept aside and logged); when neither
    // can be read, logs "<label> <path> and its backup cannot be read; <outcome>".
    static Engine::SaveSource Read(Engine::DataFolder& folder, std::string_view name, std::string_view label,
                                   std::string_view outcome, const Engine::SaveFile::Decode& decode);
    // False when it could not be written, logged as "<label> <path> cannot be written (<why>);
    // <outcome>".
    static bool Write(Engine::DataFolder& folder, std::string_view name, const nlohmann::json& content,
                      std::string_view label, std::string_view outcome);

    // The entries a file holds as {"<list>": {"<id>": entry, ...}}, each read by `read` (false
    // when its shape is wrong); throws, naming the `list` or the `item` at fault, when the bytes
    // do not hold them.
    template <typename Entry, typename Read>
    static Entries<Entry> ReadEntries(std::span<const std::uint8_t> bytes, const std::string& list,
                                      const std::string& item, Read read) {
        const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        const auto found = json.is_object() ? json.find(list) : json.end();
        if (!json.is_object() || found == json.end() || !found->is_object())
            throw std::runtime_error("it does not hold the " + list);
        Entries<Entry> entries;
        for (const auto& [id, value] : found->items()) {
            Entry entry;
            if (!read(value, entry))
                throw std::runtime_error("the " + item + " \"" + id + "\" is not of its shape");
            entries.emplace(id, std::move(entry));
        }
        return entries;
    }

    // Writes `entries` in the form ReadEntries reads, each made by `write`; Write's result.
    template <typename Entry, typename WriteEntry>
    static bool WriteEntries(Engine::DataFolder& folder, std::string_view name, const std::string& list,
                             const Entries<Entry>& entries, WriteEntry write, std::string_view label,
                             std::string_view outcome) {
        nlohmann::json content = nlohmann::json::object();
        for (const auto& [id, entry] : entries) content[id] = write(entry);
        return Write(folder, name, nlohmann::json{{list, content}}, label, outcome);
    }

    // The entry kept for `id`; none when there is none.
    template <typename Entry>
    static const Entry* Find(const Entries<Entry>& entries, std::string_view id) {
        auto found = entries.find(id);
        return found == entries.end() ? nullptr : &found->second;
    }
};

}  // namespace Platform::Games
