/*
 * Reads and writes JSON files through the engine's storage. On failure each method logs an error
 * that ends with the caller's outcome text, and still returns the result for the caller to act on.
 */
#include "platform/games/ServiceFile.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace Platform::Games {

namespace {

std::string Named(const Engine::DataFolder& folder, std::string_view name, std::string_view label) {
    // Path and name are joined with no separator, so the slash between them has to come from one
    // of the two.
    return std::string(label) + " " + folder.Path() + std::string(name);
}

}  // namespace

Engine::SaveSource ServiceFile::Read(Engine::DataFolder& folder, std::string_view name,
                                     std::string_view label, std::string_view outcome,
                                     const Engine::SaveFile::Decode& decode) {
    const Engine::SaveSource source = Engine::SaveFile::Load(folder, name, decode);
    if (source == Engine::SaveSource::Defaults)
        Engine::Log::Error(Named(folder, name, label) + " and its backup cannot be read; " +
                           std::string(outcome));
    return source;
}

bool ServiceFile::Write(Engine::DataFolder& folder, std::string_view name, const nlohmann::json& content,
                        std::string_view label, std::string_view outcome) {
    // Throws when a string in the content is not valid UTF-8, so that case never reaches the false
    // below.
    const std::string text = content.dump(1);
    std::string error;
    if (folder.Write(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error))
        return true;
    Engine::Log::Error(Named(folder, name, label) + " cannot be written (" + error + "); " +
                       std::string(outcome));
    return false;
}

}  // namespace Platform::Games
