#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace App {

// Options every command takes.
struct CommonOptions {
    std::string dataDir;  // empty: the per-user data folder
};

// Adds `--data-dir DIR` to a command, stored in `options`.
void AddCommonOptions(CLI::App& command, CommonOptions& options);
// The folder the options name: `--data-dir`, else the per-user one.
std::filesystem::path DataFolderPath(const CommonOptions& options);

}  // namespace App
