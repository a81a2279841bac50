// `blackjack profile`: shows what the game reads from the save files, changing nothing.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "app/CommandRegistry.h"
#include "app/CommonOptions.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileDataFolder.h"
#include "profile/ProfileReport.h"

namespace {

struct ProfileArguments {
    App::CommonOptions common;
    bool json = false;
};

int RunProfile(const ProfileArguments& arguments) {
    // A folder of its own rather than the process-wide one: nothing here may create it.
    const Engine::FileDataFolder folder(arguments.common.dataDir.empty()
                                            ? Engine::DataFolder::DefaultPath()
                                            : std::filesystem::path(arguments.common.dataDir));
    const nlohmann::ordered_json report = ProfileReport::Inspect(folder);
    std::fputs(ProfileReport::ToText(report).c_str(), stdout);
    if (arguments.json) std::fputs((report.dump() + "\n").c_str(), stdout);
    return 0;
}

const App::CommandRegistration registration{{
    "profile",
    "Show what the game reads from the save files (player, statistics, daily reward) without changing them",
    [](CLI::App& command) -> std::function<int()> {
        auto arguments = std::make_shared<ProfileArguments>();
        App::AddCommonOptions(command, arguments->common);
        command.add_flag("--json", arguments->json, "End the output with one JSON object of the same facts");
        return [arguments] { return RunProfile(*arguments); };
    },
}};

}  // namespace
