#pragma once

#include <nlohmann/json_fwd.hpp>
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
    // Decodes the file, else its backup (a damaged file is kept aside and logged); when neither
    // can be read, logs "<label> <path> and its backup cannot be read; <outcome>".
    static Engine::SaveSource Read(Engine::DataFolder& folder, std::string_view name, std::string_view label,
                                   std::string_view outcome, const Engine::SaveFile::Decode& decode);
    // False when it could not be written, logged as "<label> <path> cannot be written (<why>);
    // <outcome>".
    static bool Write(Engine::DataFolder& folder, std::string_view name, const nlohmann::json& content,
                      std::string_view label, std::string_view outcome);
};

}  // namespace Platform::Games
