// `blackjack gamedata`: the framework's records (inventory, daily reward) and profiles, read and
// changed from the command line.
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/CommandRegistry.h"
#include "app/CommonOptions.h"
#include "app/DataFolderClaim.h"
#include "engine/core/Clock.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingAsset.h"
#include "engine/storage/FileDataFolder.h"
#include "framework/data/database/GameDatabaseManager.h"
#include "framework/data/database/JsonReader.h"
#include "framework/data/database/JsonWriter.h"
#include "framework/data/database/SimpleCrypto.h"
#include "framework/data/player/CurrentGameInventory.h"
#include "framework/data/player/DailyReward.h"
#include "framework/data/player/DailyRewardConfig.h"
#include "framework/data/player/InventoryItem.h"
#include "framework/data/player/PlayerInventory.h"
#include "framework/data/profile/GameData.h"
#include "framework/data/profile/ProfileNameInvalidException.h"
#include "framework/data/profile/SimpleCrypto.h"

namespace {

using TarnFramework::GameDatabase::GameDatabaseManager;
using TarnFramework::Player::DailyReward::DailyReward;
using TarnFramework::Player::Inventory::PlayerInventory;

// Filled while the command line is parsed, then held by reference in a Gamedata session, so it has
// to outlive both. An empty string stands for an option that was not given.
struct GamedataOptions {
    App::CommonOptions common;
    std::string assetsDir;
    std::string keyFile;
    std::string now;
    bool json = false;
};

// A refusal the player reads: "blackjack: <why>", exit 1.
struct Refused {
    std::string why;
};

// The key of --key-file: the file's first line. It goes to the crypto and nowhere else.
std::string ReadKey(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string key;
    // An empty file fails in getline and counts as unreadable; a file that starts with a blank
    // line gets past here and is refused below for holding no key.
    if (!in || !std::getline(in, key)) throw Refused{"cannot read the key file " + file};
    if (!key.empty() && key.back() == '\r') key.pop_back();
    // An empty key must not get through: Records() and Profiles() read an empty _key as no
    // --key-file and would work without a crypto.
    if (key.empty()) throw Refused{"the key file " + file + " holds no key"};
    return key;
}

// YYYY-MM-DDTHH:MM[:SS] as local time, or none.
std::optional<std::tm> ParseLocal(const std::string& text) {
    std::tm local{};
    int used = 0;
    // The longer form is tried first. A text without seconds matches only five fields there and
    // does not reach %n, so the second scan reads it again and sets used itself; tm_sec then keeps
    // its 0.
    const bool seconds =
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &used) == 6;
    if (!seconds && (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &local.tm_year, &local.tm_mon,
                                 &local.tm_mday, &local.tm_hour, &local.tm_min, &used) != 5))
        return std::nullopt;
    // Both scans ignore what follows the last number, so the length is compared:
    // "2024-05-01T10:30Z" matches 16 of its 17 characters and is refused.
    if (static_cast<std::size_t>(used) != text.size()) return std::nullopt;
    const std::tm asked = local;
    // std::tm counts years from 1900 and months from 0, so 2024-05 becomes 124 and 4. The -1 in
    // tm_isdst leaves it to mktime to find out whether summer time holds on that date.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    std::tm normalised = local;
    // mktime carries impossible dates over instead of failing: 2023-02-30 comes back as 2 March,
    // so its day no longer matches, and month 13 comes back as January. The time needs its own
    // limits, since 10:75 would turn into 11:15 on the same day and pass the date comparison.
    if (std::mktime(&normalised) == -1 || normalised.tm_mday != asked.tm_mday ||
        normalised.tm_mon != local.tm_mon || asked.tm_hour > 23 || asked.tm_min > 59 || asked.tm_sec > 59)
        return std::nullopt;
    return local;
}

CLI::Validator LocalTimeCheck() {
    return CLI::Validator(
        [](const std::string& text) {
            return ParseLocal(text)
                       ? std::string()
                       : "needs a local date and time YYYY-MM-DDTHH:MM[:SS], not \"" + text + "\"";
        },
        "YYYY-MM-DDTHH:MM[:SS]");
}

// Sets the clock the command sees to --now (local time, by the TZ rules).
void ApplyNow(const std::string& now) {
    if (now.empty()) return;
    // Dereferenced without a test because LocalTimeCheck on --now has already refused text that
    // ParseLocal cannot read.
    std::tm local = *ParseLocal(now);
    const auto at = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // The instant is captured by value, so the source gives the same time at each call: time
    // stands still for the whole command instead of running on from --now.
    Engine::Clock::SetSource([at] { return at; });
}

// NAME=VALUE with a name and a finite number.
CLI::Validator ItemCheck() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            const auto equals = text.find('=');
            char* end = nullptr;
            const std::string value = equals == std::string::npos ? "" : text.substr(equals + 1);
            const double number = std::strtod(value.c_str(), &end);
            // A missing '=' and "coins=" both leave value empty, which strtod would read as 0 with
            // end on the terminator, so emptiness is tested by itself. The split is at the first
            // '=': "a=b=1" has the value "b=1" and is refused. isfinite keeps out "nan" and "inf".
            if (equals == 0 || equals == std::string::npos || value.empty() || *end != '\0' ||
                !std::isfinite(number))
                return "needs NAME=VALUE with a number for VALUE, not \"" + text + "\"";
            return {};
        },
        "NAME=VALUE");
}

// Needs the '=' that ItemCheck insists on, and splits at the same first one: "coins=50" gives
// {"coins", 50}.
std::pair<std::string, float> SplitItem(const std::string& text) {
    const auto equals = text.find('=');
    return {text.substr(0, equals), std::stof(text.substr(equals + 1))};
}

// One run of a gamedata subcommand: it applies the options that act on the whole process, then
// hands out record and profile managers that share one data folder and one key. Reading takes no
// claim; a caller that is about to write calls Claim() first, and the lock, if one was got, lasts
// as long as the session.
class Gamedata {
public:
    explicit Gamedata(const GamedataOptions& options)
        : _options(options),
          _folder(std::make_shared<Engine::FileDataFolder>(App::DataFolderPath(options.common))) {
        if (!options.assetsDir.empty()) Engine::Resources::SetAssetsDir(options.assetsDir);
        if (!options.keyFile.empty()) _key = ReadKey(options.keyFile);
        ApplyNow(options.now);
    }

    // Before the first write: a game open on the folder refuses it.
    void Claim() {
        if (_claim) return;
        _claim = std::make_unique<App::DataFolderClaim>(_folder->Root());
        if (_claim->Refused()) throw Refused{_claim->Message()};
    }

    std::unique_ptr<GameDatabaseManager> Records() const {
        using namespace TarnFramework::GameDatabase;
        std::shared_ptr<IDataCrypto> crypto;
        if (!_key.empty()) crypto = std::make_shared<Crypto::SimpleCrypto>(_key);
        return std::make_unique<GameDatabaseManager>(std::make_shared<Data::JSONData::JsonWriter>(),
                                                     std::make_shared<Data::JSONData::JsonReader>(), crypto,
                                                     _folder);
    }

    // Like Records(), but with the profile code's own SimpleCrypto: it is a different class from
    // Crypto::SimpleCrypto above, though both are given the same key.
    std::unique_ptr<Zelvane::App::Core::Data::GameData> Profiles() const {
        using namespace Zelvane::App::Core::Data;
        std::shared_ptr<ICryptoPlugin> crypto;
        if (!_key.empty()) crypto = std::make_shared<SimpleCrypto>(_key);
        return std::make_unique<GameData>(crypto, _folder);
    }

    const GamedataOptions& Options() const { return _options; }

private:
    const GamedataOptions& _options;
    std::shared_ptr<Engine::FileDataFolder> _folder;
    std::string _key;
    std::unique_ptr<App::DataFolderClaim> _claim;
};

// The JSON comes last and, as dump() without an indent writes no line breaks, on a single line, so
// a script can take the last line of the output.
void Print(const Gamedata& session, const std::string& text, const nlohmann::ordered_json& json) {
    std::fputs(text.c_str(), stdout);
    if (session.Options().json) std::fputs((json.dump() + "\n").c_str(), stdout);
}

// Fills two outputs in one pass: it appends the readable lines to text and returns the JSON
// object. The dynamic casts tell the item types apart; an item of another type appears in neither
// output.
nlohmann::ordered_json ItemsJson(const PlayerInventory::ItemMap& items, std::string& text) {
    using namespace TarnFramework::Player::Inventory;
    // Starts as an object, since a default-made json is null and an inventory with no items would
    // print null instead of {}.
    auto json = nlohmann::ordered_json::object();
    for (const auto& [name, item] : items) {
        if (const auto* amount = dynamic_cast<const InventoryItem*>(item.get())) {
            json[name] = amount->Value;
            std::ostringstream line;
            line << "  " << name << " = " << amount->Value << "\n";
            text += line.str();
        } else if (const auto* state = dynamic_cast<const CurrentGameInventory*>(item.get())) {
            json[name] = state->IsGameOver;
            text += "  " + name + " = " + (state->IsGameOver ? "game over" : "in play") + "\n";
        }
    }
    return json;
}

struct InventoryArguments {
    GamedataOptions options;
    std::vector<std::string> add;
    std::vector<std::string> settings;
};

int RunInventory(const InventoryArguments& arguments) {
    using namespace TarnFramework::Player::Inventory;
    Gamedata session(arguments.options);
    auto records = session.Records();
    auto inventory = records->Load<PlayerInventory>();
    // When Load gives nothing, the command starts from an empty inventory, which is saved only if
    // there is something to add.
    if (inventory == nullptr) inventory = std::make_shared<PlayerInventory>();
    for (const auto& add : arguments.add) {
        const auto [name, value] = SplitItem(add);
        inventory->AddItem(name, std::make_shared<InventoryItem>(name, value));
    }
    for (const auto& setting : arguments.settings) {
        const auto [name, value] = SplitItem(setting);
        inventory->AddSetting(name, std::make_shared<InventoryItem>(name, value));
    }
    // Only a change claims the folder and saves; showing the inventory takes no claim and writes
    // nothing, so it is not turned away while the game is open.
    if (!arguments.add.empty() || !arguments.settings.empty()) {
        session.Claim();
        if (!records->Save(inventory)) throw Refused{"the inventory could not be saved"};
    }
    std::string text = "Items:\n";
    nlohmann::ordered_json json;
    json["items"] = ItemsJson(inventory->Items(), text);
    text += "Settings:\n";
    json["settings"] = ItemsJson(inventory->Settings(), text);
    Print(session, text, json);
    return 0;
}

struct DailyArguments {
    GamedataOptions options;
    std::string config = std::string(TarnFramework::Player::DailyReward::DailyRewardConfig::DefaultPath);
    bool claim = false;
};

int RunDaily(const DailyArguments& arguments) {
    std::string refused;
    // Checked before the session exists, so a bad config name is refused before the key file is
    // read or the clock is set.
    if (arguments.config.starts_with('/') || !Engine::DataFolder::IsAllowedName(arguments.config, refused))
        throw Refused{"the config \"" + arguments.config + "\" is no asset path"};
    Gamedata session(arguments.options);
    // Comes after the session because its constructor applies --assets-dir, which decides where
    // setting assets are looked for.
    if (!std::filesystem::is_regular_file(Engine::SettingAsset::FileFor(arguments.config)))
        throw Refused{"there is no setting asset " + arguments.config + " in " +
                      Engine::SettingAsset::FileFor(arguments.config).parent_path().string()};
    auto records = session.Records();
    auto daily = records->Load<DailyReward>();
    if (daily == nullptr) daily = std::make_shared<DailyReward>();
    daily->LoadConfig(arguments.config);
    // Unlike the inventory, the daily reward is saved even when it is only shown, so the claim on
    // the folder does not depend on --claim.
    session.Claim();
    if (!records->Save(daily)) throw Refused{"the daily reward could not be saved"};
    nlohmann::ordered_json json;
    std::ostringstream text;
    if (arguments.claim) {
        // Read before Claim(), which may change what Reward() returns; the amount reported is the
        // one that was due.
        const float reward = daily->Reward();
        // The start saved above stays saved when this refuses: the command then exits 1 without
        // printing the state.
        if (!daily->Claim()) throw Refused{"no daily reward is due"};
        if (!records->Save(daily)) throw Refused{"the claim could not be saved"};
        text << "Claimed " << reward << "\n";
        json["claimed"] = reward;
    }
    text << (daily->HasReward() ? "A reward is due: " : "No reward is due: ") << daily->Reward() << "\n"
         << "Day of the run: " << daily->DayOfReward() << "\nSession: " << daily->CurrentSession() << "\n";
    json["has_reward"] = daily->HasReward();
    json["reward"] = daily->Reward();
    json["day_of_reward"] = daily->DayOfReward();
    json["session"] = daily->CurrentSession();
    Print(session, text.str(), json);
    return 0;
}

struct ProfilesArguments {
    GamedataOptions options;
    std::string action;
    std::string name;
};

int RunProfiles(const ProfilesArguments& arguments) {
    using Zelvane::App::Core::Data::GameData;
    if (arguments.action == "list" && !arguments.name.empty()) throw Refused{"profiles list takes no name"};
    if (arguments.action != "list" && arguments.name.empty())
        throw Refused{"profiles " + arguments.action + " needs a profile name"};
    if (arguments.action != "list" && !GameData::IsValidProfileName(arguments.name))
        throw Refused{Zelvane::App::Core::Data::ProfileNameInvalidException(arguments.name).what()};
    Gamedata session(arguments.options);
    auto profiles = session.Profiles();
    nlohmann::ordered_json json;
    if (arguments.action == "list") {
        const auto names = profiles->GetProfileNames();
        std::string text;
        for (const auto& name : names) text += name + "\n";
        json["profiles"] = names;
        Print(session, text, json);
        return 0;
    }
    if (arguments.action == "create") {
        session.Claim();
        profiles->LoadOrCreateProfileData(arguments.name);
        if (!profiles->SaveProfileData()) throw Refused{"the profile could not be saved"};
    } else if (arguments.action == "delete") {
        session.Claim();
        if (!profiles->DeleteProfileData(arguments.name)) throw Refused{"the profile could not be deleted"};
    }
    // The action show has no branch of its own and arrives here directly. The names are read again
    // after a create or delete, so the answer tells what is there now; a missing profile still
    // gives exit 0.
    const auto names = profiles->GetProfileNames();
    const bool exists = std::find(names.begin(), names.end(), arguments.name) != names.end();
    json["name"] = arguments.name;
    json["exists"] = exists;
    Print(session, "Profile \"" + arguments.name + "\": " + (exists ? "exists" : "does not exist") + "\n",
          json);
    return 0;
}

void AddGamedataOptions(CLI::App& command, GamedataOptions& options) {
    App::AddCommonOptions(command, options.common);
    command.add_option(
        "--assets-dir", options.assetsDir,
        "Folder of the game's assets (default: $BLACKJACK_ASSETS, the installed or the source assets)");
    command
        .add_option(
            "--key-file", options.keyFile,
            "Read and write the records and profiles through a crypto keyed by this file's first line")
        ->type_name("FILE");
    command.add_option("--now", options.now, "The local date and time the command sees (default: the clock)")
        ->type_name("YYYY-MM-DDTHH:MM[:SS]")
        ->check(LocalTimeCheck());
    command.add_flag("--json", options.json, "End the output with one JSON line of the same facts");
}

// Runs a command, turning a refusal into its message and exit 1.
int Guarded(const std::function<int()>& run) {
    try {
        return run();
    } catch (const Refused& refusal) {
        std::fprintf(stderr, "blackjack: %s\n", refusal.why.c_str());
        return 1;
    }
}

// The setup lambda runs first and only declares options; the function it returns runs after
// parsing, when the argument structs are filled. The structs are held by shared_ptr because both
// the options and that function refer to them after the setup has returned, and the function's
// copies keep them alive.
const App::CommandRegistration registration{{
    "gamedata",
    "Read and change the framework's records (inventory, daily reward) and player profiles",
    [](CLI::App& command) -> std::function<int()> {
        // The folder given before the subcommand's name ("gamedata --data-dir D inventory").
        auto top = std::make_shared<App::CommonOptions>();
        App::AddCommonOptions(command, *top);
        // Exactly one subcommand must be named, which is why the last else below can take profiles
        // for granted.
        command.require_subcommand(1);

        auto inventory = std::make_shared<InventoryArguments>();
        CLI::App* inventoryCommand = command.add_subcommand(
            "inventory", "Show the inventory; --add and --setting add to it and save it");
        AddGamedataOptions(*inventoryCommand, inventory->options);
        inventoryCommand
            ->add_option("--add", inventory->add, "Add an item NAME=VALUE unless one of that name is there")
            ->check(ItemCheck());
        inventoryCommand
            ->add_option("--setting", inventory->settings,
                         "Add a setting NAME=VALUE unless one of that name is there")
            ->check(ItemCheck());

        auto daily = std::make_shared<DailyArguments>();
        CLI::App* dailyCommand = command.add_subcommand(
            "daily", "Start the daily reward as a start of the game would, and save it");
        AddGamedataOptions(*dailyCommand, daily->options);
        dailyCommand->add_option("--config", daily->config, "The reward's setting asset")
            ->capture_default_str()
            ->type_name("ASSET");
        dailyCommand->add_flag("--claim", daily->claim, "Take the reward that is due");

        auto profiles = std::make_shared<ProfilesArguments>();
        CLI::App* profilesCommand =
            command.add_subcommand("profiles", "List the profiles, or create, show or delete one");
        AddGamedataOptions(*profilesCommand, profiles->options);
        profilesCommand->add_option("action", profiles->action, "list, create, show or delete")
            ->required()
            ->check(CLI::IsMember({"list", "create", "show", "delete"}));
        profilesCommand->add_option("name", profiles->name, "The profile's name");

        return [=]() -> int {
            App::CommonOptions* own = nullptr;
            std::function<int()> run;
            if (inventoryCommand->parsed()) {
                own = &inventory->options.common;
                run = [inventory] { return RunInventory(*inventory); };
            } else if (dailyCommand->parsed()) {
                own = &daily->options.common;
                run = [daily] { return RunDaily(*daily); };
            } else {
                own = &profiles->options.common;
                run = [profiles] { return RunProfiles(*profiles); };
            }
            // A folder given before the subcommand's name is copied into the subcommand's own
            // options, the only ones the Run functions look at. Given in both places, the two
            // texts must be equal: "saves" and "./saves" count as a conflict even though they name
            // the same folder.
            if (!top->dataDir.empty()) {
                if (!own->dataDir.empty() && own->dataDir != top->dataDir) {
                    std::fprintf(stderr,
                                 "blackjack gamedata: --data-dir is given twice, as \"%s\" and \"%s\"\n",
                                 top->dataDir.c_str(), own->dataDir.c_str());
                    return 2;
                }
                own->dataDir = top->dataDir;
            }
            return Guarded(run);
        };
    },
}};

}  // namespace
