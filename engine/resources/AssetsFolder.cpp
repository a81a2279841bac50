/*
 * Keeps one process-wide folder behind a mutex, searched for when first asked for and then
 * remembered until it is set again.
 */
#include "engine/resources/AssetsFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace Engine {

namespace {

std::mutex g_mutex;
std::filesystem::path g_dir;

std::filesystem::path DefaultAssetsDir() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("BLACKJACK_ASSETS"); env && *env) return env;
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        auto installed = exe.parent_path() / ".." / "share" / "blackjack" / "assets";
        // A failed lookup falls through to the built-in folder instead of throwing.
        if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
    }
    return BJ_DEFAULT_ASSETS_DIR;
}

}  // namespace

std::filesystem::path AssetsFolder::Path() {
    std::lock_guard lock(g_mutex);
    // Empty means not yet searched.
    if (g_dir.empty()) g_dir = DefaultAssetsDir();
    return g_dir;
}

void AssetsFolder::Set(std::filesystem::path dir) {
    std::lock_guard lock(g_mutex);
    g_dir = std::move(dir);
}

}  // namespace Engine
