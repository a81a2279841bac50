/*
 * Builds the command line from the registered commands, picks one and returns its runner's result
 * as the exit code. Each command's setup adds its options to a subcommand and hands back a runner,
 * which is called only after parsing has filled those options. With no subcommand the default one
 * is used. A --data-dir given before the command is handed on to it before it runs.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>

#include "app/CommandRegistry.h"
#include "app/CommonOptions.h"
#include "engine/core/AppVersion.h"
#include "engine/core/LastChanceHandler.h"
#include "engine/storage/DataFolder.h"
#include "profile/GameDataWiring.h"
#include "rules/controller/RoundNote.h"
#include "screenkit/GameNotices.h"

namespace App {

// The local static is created on first use, so the list exists even when it is asked for during
// static initialisation.
std::vector<CommandDefinition>& CommandRegistry::All() {
    static std::vector<CommandDefinition> commands;
    return commands;
}

void AddCommonOptions(CLI::App& command, CommonOptions& options) {
    command
        .add_option("--data-dir", options.dataDir,
                    "Folder for save files and settings (default: the per-user data folder)")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](const std::string& folder) {
                // CLI11 takes a non-empty result as the error message. Refusing an empty name lets
                // DataFolderPath read empty as "not given".
                return folder.empty() ? std::string("needs the name of a folder, not an empty text")
                                      : std::string();
            },
            ""));
}

std::filesystem::path DataFolderPath(const CommonOptions& options) {
    return options.dataDir.empty() ? Engine::DataFolder::DefaultPath()
                                   : std::filesystem::path(options.dataDir);
}

namespace {

// The play command (the window) is the default when no subcommand is given.
constexpr const char* _DEFAULT_COMMAND = "play";

// `blackjack --data-dir DIR COMMAND` means the same as `blackjack COMMAND --data-dir DIR`. False
// (said on stderr) when the command is given two different folders.
bool PassDataDir(CLI::App& command, const std::string& folder) {
    // The command needs its own --data-dir: get_option throws when there is none.
    CLI::Option* own = command.get_option("--data-dir");
    if (own->count() > 0) {
        if (own->as<std::string>() == folder) return true;
        std::fprintf(stderr, "blackjack %s: --data-dir is given twice, as \"%s\" and \"%s\"\n",
                     command.get_name().c_str(), folder.c_str(), own->as<std::string>().c_str());
        return false;
    }
    // Parsing is over by now, so the added value reaches the command's bound variable only through
    // run_callback.
    own->add_result(folder);
    own->run_callback();
    return true;
}

}  // namespace

}  // namespace App

int main(int argc, char** argv) {
    Engine::LastChanceHandler::Install();
    Engine::AppVersion::Set(BJ_PROJECT_VERSION);
    GameDataWiring::Install();
    GameNotices::Install();
    RoundNote::Install();
    CLI::App app{"Blackjack: a single-player blackjack card game.", "blackjack"};
    app.require_subcommand(0, 1);

    std::map<std::string, std::function<int()>> runners;
    std::map<std::string, CLI::App*> subcommands;
    for (auto& definition : App::CommandRegistry::All()) {
        CLI::App* sub = app.add_subcommand(definition.name, definition.description);
        runners[definition.name] = definition.setup(*sub);
        subcommands[definition.name] = sub;
    }
    App::CommonOptions topLevel;
    App::AddCommonOptions(app, topLevel);

    // Both help requests derive from ParseError in CLI11, so they are caught first; otherwise
    // asking for help would end as a usage error with code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        std::fputs("Run 'blackjack --help' for usage.\n", stderr);
        return 2;
    }

    std::string chosen;
    // At most one can match, as require_subcommand(0, 1) refuses a second.
    for (auto& [name, sub] : subcommands)
        if (sub->parsed()) chosen = name;
    if (chosen.empty()) {
        if (subcommands.find(App::_DEFAULT_COMMAND) == subcommands.end()) {
            std::fputs("blackjack: this build has no game window\n", stderr);
            return 1;
        }
        chosen = App::_DEFAULT_COMMAND;
    }
    // Has to come before the runner, which would otherwise start without the top-level folder; two
    // different folders end with 2.
    if (app.count("--data-dir") > 0 && !App::PassDataDir(*subcommands[chosen], topLevel.dataDir)) return 2;
    return runners[chosen]();
}
