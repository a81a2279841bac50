#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace App {

// A subcommand of `blackjack`. Each command's source file registers itself with a static
// `CommandRegistration`, so adding a command touches no other file.
struct CommandDefinition {
    std::string name;
    std::string description;
    // Adds the command's options to its subcommand and returns the function that runs it;
    // the function returns the process exit code.
    std::function<std::function<int()>(CLI::App&)> setup;
};

class CommandRegistry {
public:
    static std::vector<CommandDefinition>& All();
};

struct CommandRegistration {
    explicit CommandRegistration(CommandDefinition definition) {
        CommandRegistry::All().push_back(std::move(definition));
    }
};

}  // namespace App
