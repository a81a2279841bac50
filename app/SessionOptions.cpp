/*
 * Declares the command-line options shared by the commands that run the engine, and puts the
 * parsed values into force. The Add functions bind options to fields of the caller's struct, which
 * must therefore outlive parsing. ApplySessionOptions then writes the values to engine-wide
 * settings, so it has to run after parsing and before the engine reads them.
 */
#include "app/SessionOptions.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "app/OptionChecks.h"
#include "engine/core/Random.h"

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

void AddSeedOption(CLI::App& command, SessionOptions& options) {
    command
        .add_option("--seed", options.seed,
                    "Seed of the random source, for a repeatable deal (default: random)")
        ->check(OptionChecks::Seed());
}

void ApplySessionOptions(const SessionOptions& options) {
    // An empty string means the option was not given, and the setting keeps whatever it had.
    if (!options.common.dataDir.empty()) Engine::DataFolder::SetPath(options.common.dataDir);
    if (!options.assetsDir.empty()) Engine::Resources::SetAssetsDir(options.assetsDir);
    if (!options.cacheDir.empty()) Engine::RasterCache::SetFolder(options.cacheDir);
    // A seed makes the dealt cards and the chips' scatter repeatable, so a script reaches the same table.
    if (options.seed != 0)
        Engine::Random::SetCurrent(std::make_shared<Engine::DefaultRandomSource>(options.seed));
}

}  // namespace App
