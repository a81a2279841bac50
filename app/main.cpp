#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>

#include "app/CommandRegistry.h"
#include "app/CommonOptions.h"
#include "profile/GameDataWiring.h"
#include "rules/controller/RoundNote.h"

namespace App {

std::vector<CommandDefinition>& CommandRegistry::All() {
    static std::vector<CommandDefinition> commands;
    return commands;
}

void AddCommonOptions(CLI::App& command, CommonOptions& options) {
    command.add_option("--data-dir", options.dataDir,
                       "Folder for save files and settings (default: the per-user data folder)");
}

// The play command (the window) is the default when no subcommand is given.
constexpr const char* _DEFAULT_COMMAND = "play";

}  // namespace App

int main(int argc, char** argv) {
    GameDataWiring::Install();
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
    // Running without a subcommand opens the game: the play command's options are accepted at the top level too.
    App::CommonOptions topLevel;
    App::AddCommonOptions(app, topLevel);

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

    for (auto& [name, sub] : subcommands) {
        if (sub->parsed()) return runners[name]();
    }
    auto play = subcommands.find(App::_DEFAULT_COMMAND);
    if (play == subcommands.end()) {
        std::fputs("blackjack: this build has no game window\n", stderr);
        return 1;
    }
    if (!topLevel.dataDir.empty()) {
        std::vector<std::string> args{"--data-dir", topLevel.dataDir};
        std::reverse(args.begin(), args.end());
        play->second->parse(args);
    }
    return runners[App::_DEFAULT_COMMAND]();
}
