#include "engine/resources/SettingAsset.h"

#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/AssetsFolder.h"

namespace Engine {

namespace {

// Recursive: making one asset may load another (the tables are checked against the chips).
std::recursive_mutex g_mutex;
std::map<std::string, std::shared_ptr<const void>, std::less<>> g_assets;
// Assets handed out before a `ClearCache` stay alive: a caller may still hold them.
std::vector<std::shared_ptr<const void>> g_retired;

}  // namespace

std::filesystem::path SettingAsset::FileFor(std::string_view path) {
    return AssetsFolder::Path() / (std::string(path) + ".json");
}

std::optional<nlohmann::json> SettingAsset::ReadJson(std::string_view path) {
    const auto file = FileFor(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Setting asset " + file.string() + " is not valid JSON (" + error.what() +
                   "); its defaults are used");
        return std::nullopt;
    }
}

void SettingAsset::ClearCache() {
    std::lock_guard lock(g_mutex);
    for (auto& [path, asset] : g_assets) g_retired.push_back(std::move(asset));
    g_assets.clear();
    _generation.fetch_add(1, std::memory_order_acq_rel);
}

const void* SettingAsset::Lookup(std::string_view path,
                                 const std::function<std::shared_ptr<const void>()>& make) {
    std::lock_guard lock(g_mutex);
    auto found = g_assets.find(path);
    // Parsing under the lock: the first load of an asset happens once, and other threads
    // asking for it at the same time wait for that one result.
    if (found == g_assets.end()) found = g_assets.emplace(std::string(path), make()).first;
    return found->second.get();
}

}  // namespace Engine
