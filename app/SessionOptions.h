#pragma once

#include <cstdint>
#include <string>

#include "app/CommonOptions.h"

namespace CLI {
class App;
}

namespace App {

// The options of the commands that run the engine (play, screenshot): the common ones plus
// where the assets are and the random source's seed.
struct SessionOptions {
    CommonOptions common;
    std::string assetsDir;   // empty: the default search (see Engine::Resources)
    std::string cacheDir;    // empty: no picture cache, or the user's one where the command says
    std::uint64_t seed = 0;  // 0: the random source seeded from the system
};

void AddSessionOptions(CLI::App& command, SessionOptions& options);
// For the commands whose deal a seed repeats (a soak has a seed of its own).
void AddSeedOption(CLI::App& command, SessionOptions& options);
// Points the data folder and the resources where the options say.
void ApplySessionOptions(const SessionOptions& options);

}  // namespace App
