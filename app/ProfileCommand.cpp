// `blackjack profile`: shows what the game reads from the save files, changing nothing.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "app/CommandRegistry.h"
#include "app/CommonOptions.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/FileDataFolder.h"
#include "profile/ProfileReport.h"

namespace {

struct ProfileArguments {
    App::CommonOptions common;
    bool json = false;
};

// Whether a game has the folder open now and whether a start could save there; a look only, so
// it needs no lock of its own.
void AddFolderState(const Engine::FileDataFolder& folder, nlohmann::ordered_json& report, std::string& text) {
    const bool inUse = Engine::DataFolderLock::IsHeld(folder.Root());
    const std::string problem = folder.SaveProblem();
    const std::vector<std::string> nonFiles = folder.NonFileSideEntries();
    report["openInAGame"] = inUse;
    report["saves"] = {{"writable", problem.empty()}, {"setAsideAtStart", nonFiles}};
    if (!problem.empty()) report["saves"]["problem"] = problem;

    text += std::string("\nOpen in a game now: ") + (inUse ? "yes" : "no") + "\n";
    text += problem.empty() ? "Saves: can be written\n" : "Your progress cannot be saved: " + problem + "\n";
    for (const auto& name : nonFiles) text += "  " + name + " is not a regular file: a start sets it aside\n";
}

int RunProfile(const ProfileArguments& arguments) {
    // A folder of its own rather than the process-wide one: nothing here may create it.
    const Engine::FileDataFolder folder(App::DataFolderPath(arguments.common));
    nlohmann::ordered_json report = ProfileReport::Inspect(folder);
    std::string text = ProfileReport::ToText(report);
    AddFolderState(folder, report, text);
    std::fputs(text.c_str(), stdout);
    if (arguments.json) std::fputs((report.dump() + "\n").c_str(), stdout);
    return 0;
}

const App::CommandRegistration registration{{
    "profile",
    "Show what the game reads from the save files (player, statistics, daily reward, the last hands) without "
    "changing them",
    [](CLI::App& command) -> std::function<int()> {
        auto arguments = std::make_shared<ProfileArguments>();
        App::AddCommonOptions(command, arguments->common);
        command.add_flag("--json", arguments->json, "End the output with one JSON object of the same facts");
        return [arguments] { return RunProfile(*arguments); };
    },
}};

}  // namespace
