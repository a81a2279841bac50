#include "app/SessionOptions.h"

#include <CLI/CLI.hpp>

#include "engine/resources/RasterCache.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"

namespace App {

void AddSessionOptions(CLI::App& command, SessionOptions& options) {
    AddCommonOptions(command, options.common);
    command.add_option(
        "--assets-dir", options.assetsDir,
        "Folder of the game's assets (default: $BLACKJACK_ASSETS, the installed or the source assets)");
    command.add_option(
        "--cache-dir", options.cacheDir,
        "Folder for pictures kept between runs (default: the per-user cache folder for the window, "
        "none for headless runs)");
}

void ApplySessionOptions(const SessionOptions& options) {
    if (!options.common.dataDir.empty()) Engine::DataFolder::SetPath(options.common.dataDir);
    if (!options.assetsDir.empty()) Engine::Resources::SetAssetsDir(options.assetsDir);
    if (!options.cacheDir.empty()) Engine::RasterCache::SetFolder(options.cacheDir);
}

}  // namespace App
