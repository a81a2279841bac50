#pragma once

#include <string>

#include "app/CommonOptions.h"

namespace CLI {
class App;
}

namespace App {

// The options of the commands that run the engine (play, screenshot): the common ones plus
// where the assets are.
struct SessionOptions {
    CommonOptions common;
    std::string assetsDir;  // empty: the default search (see Engine::Resources)
    std::string cacheDir;   // empty: no picture cache, or the user's one where the command says
};

void AddSessionOptions(CLI::App& command, SessionOptions& options);
// Points the data folder and the resources where the options say.
void ApplySessionOptions(const SessionOptions& options);

}  // namespace App
