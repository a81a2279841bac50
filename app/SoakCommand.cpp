// `blackjack soak`: a monkey plays the real scenes headless and checks chips, saves and that
// the screen always offers a way forward.
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>

#include "app/CommandRegistry.h"
#include "app/DataFolderClaim.h"
#include "app/FirstScene.h"
#include "app/OptionChecks.h"
#include "app/SessionOptions.h"
#include "app/soak/SoakRun.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace App {

namespace {

// Filled by the parser, then completed by RunSoak, which derives the screen size, the scene list
// and the data folder in soak from the other fields.
struct SoakArguments {
    SessionOptions session;
    Soak::SoakOptions soak;
    std::vector<std::string> scenes;
    std::string size = "540x960";
    bool startedWithData = false;  // the given data folder held files when the session began
};

// For requests that cannot be run, hence 2; a failed soak and a refused data folder return 1.
int Fail(const std::string& message) {
    std::fprintf(stderr, "blackjack: %s\n", message.c_str());
    return 2;
}

// The scene files of the assets folder, by name.
std::vector<std::string> SceneFiles() {
    std::vector<std::string> files;
    // With an error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(Engine::Resources::AssetsDir() / "Scenes", error))
        if (entry.path().extension() == ".json") files.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Builds the command line that repeats the session. It reads startedWithData, so RunSoak has to
// set that before the first call.
std::string Replay(const SoakArguments& arguments) {
    std::string line = "blackjack soak --seed " + std::to_string(arguments.soak.seed) + " --actions " +
                       std::to_string(arguments.soak.actions);
    for (const auto& scene : arguments.scenes) line += " --scene " + scene;
    if (arguments.soak.full) line += " --full-disk";
    if (arguments.soak.savesMayFail) line += " --saves-may-fail";
    // This literal must stay equal to the default of SoakArguments::size. If they differed, a run
    // at the omitted size would be replayed at another one.
    if (arguments.size != "540x960") line += " --size " + arguments.size;
    if (!arguments.session.assetsDir.empty()) line += " --assets-dir " + arguments.session.assetsDir;
    // A folder that held an earlier session is part of the session: the replay needs a copy of it
    // as it was. An empty one is what a fresh temporary folder gives anyway.
    if (arguments.startedWithData) line += " --data-dir COPY-OF-" + arguments.session.common.dataDir;
    return line;
}

// Picks the nearest actual sample and does not interpolate. For 200 values at 0.99 the index is
// 0.99 * 199 + 0.5 = 197.51, cut to 197; for 4 values at 0.5 it is 2, the upper of the middle two.
// The vector is taken by value because sorting reorders it.
double Percentile(std::vector<double> values, double fraction) {
    // Also keeps size() - 1 below from wrapping around.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// Prepares the scenes and the data folder, prints how to replay, runs the session and reports on
// it. Returns 0 when the soak passed, 1 when it failed or the folder was refused, and 2 for an
// unknown scene.
int RunSoak(SoakArguments& arguments) {
    ApplySessionOptions(arguments.session);
    // The option's check has accepted the size.
    OptionChecks::ParseScreenSize(arguments.size, arguments.soak.width, arguments.soak.height);
    // A player starts at the first scene and reaches the others from there.
    arguments.soak.scenes =
        arguments.scenes.empty() ? std::vector<std::string>{_FIRST_SCENE} : arguments.scenes;
    for (const auto& scene : arguments.soak.scenes)
        if (!Engine::SceneLoader::SceneExists(scene)) return Fail("unknown scene \"" + scene + "\"");

    // Stays empty when the user named a folder; the removal after the run depends on that, so a
    // user's saves are not deleted.
    std::filesystem::path ownFolder;
    if (arguments.session.common.dataDir.empty()) {
        // The process id keeps two soaks with the same seed, running at once, out of each other's
        // folder.
        ownFolder =
            std::filesystem::temp_directory_path() /
            ("blackjack-soak-" + std::to_string(arguments.soak.seed) + "-" + std::to_string(::getpid()));
        arguments.soak.dataDir = ownFolder;
    } else {
        arguments.soak.dataDir = arguments.session.common.dataDir;
        std::error_code error;
        // Looked at before the claim and the session, which may put files there. A folder that
        // exists but cannot be read counts as holding data, since is_empty returns false on an
        // error.
        arguments.startedWithData = std::filesystem::exists(arguments.soak.dataDir, error) &&
                                    !std::filesystem::is_empty(arguments.soak.dataDir, error);
    }
    // Held until this function returns, so it covers the whole session.
    const DataFolderClaim claim(arguments.soak.dataDir);
    if (claim.Refused()) {
        std::fprintf(stderr, "blackjack: %s\n", claim.Message().c_str());
        return 1;
    }
    // A string_view need not end in a null character, so the line is written by length. The flush
    // after each line keeps the output complete if the process is killed.
    arguments.soak.print = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    std::printf("soak: seed %llu, %ld actions from %zu scene(s), data in %s\n",
                static_cast<unsigned long long>(arguments.soak.seed), arguments.soak.actions,
                arguments.soak.scenes.size(), arguments.soak.dataDir.c_str());
    // Said before the session: a crash leaves no later line.
    std::printf("replay: %s\n", Replay(arguments).c_str());
    std::fflush(stdout);

    Soak::SoakResult result;
    {
        // The inner scope destroys the run, and whatever it still holds, before its folder is
        // removed.
        Soak::SoakRun run(arguments.soak);
        result = run.Run();
    }
    if (!ownFolder.empty()) std::filesystem::remove_all(ownFolder);

    std::printf(
        "soak: %ld actions, %ld frames, %d rounds, %zu scene(s) seen, %lld chips of rewards, %d failed "
        "saves\n",
        result.actions, result.frames, result.rounds, result.scenes.size(),
        static_cast<long long>(result.rewards), result.failedSaves);
    std::string seen;
    std::string unseen;
    // Sorts the scene files into two comma-separated lists. A visited scene without a file in the
    // folder appears in neither, though the count above includes it.
    for (const auto& name : SceneFiles()) {
        const bool visited =
            std::find(result.scenes.begin(), result.scenes.end(), name) != result.scenes.end();
        (visited ? seen : unseen) += (visited ? seen : unseen).empty() ? name : ", " + name;
    }
    std::printf("scenes visited: %s\n", seen.empty() ? "none" : seen.c_str());
    if (!unseen.empty()) std::printf("scene files never reached: %s\n", unseen.c_str());
    std::printf("memory: resident %.1f MB after the first scene, %.1f MB at the end, peak %.1f MB\n",
                result.residentStartMb, result.residentEndMb, result.residentPeakMb);
    // The timing lines are printed only on request; with no samples Percentile gives 0.
    if (arguments.soak.timeFrames) {
        std::printf("frames during rounds: %zu, median %.3f ms, p99 %.3f ms\n", result.roundFrameMs.size(),
                    Percentile(result.roundFrameMs, 0.5), Percentile(result.roundFrameMs, 0.99));
        std::printf("their update alone: median %.3f ms, p99 %.3f ms\n",
                    Percentile(result.roundUpdateMs, 0.5), Percentile(result.roundUpdateMs, 0.99));
    }
    if (!result.passed) {
        // The replay line is repeated because the one printed at the start may be far up in the
        // output.
        std::printf("soak FAILED at %s\nreplay: %s\n", result.fault.c_str(), Replay(arguments).c_str());
        return 1;
    }
    std::printf("soak passed (seed %llu)\n", static_cast<unsigned long long>(arguments.soak.seed));
    return 0;
}

const CommandRegistration _registration{{
    "soak",
    "Play the game headless with random touches and check chips, saves and that the screen never gets stuck",
    [](CLI::App& command) {
        auto arguments = std::make_shared<SoakArguments>();
        AddSessionOptions(command, arguments->session);
        // A soak never plays on the player's own saves unless told to.
        command.get_option("--data-dir")
            ->description(
                "Folder for the session's save files (default: a new temporary folder, removed after)");
        // A reference into the shared struct, used only to bind the options; the callback keeps
        // the struct itself alive.
        auto& soak = arguments->soak;
        // Bound to the soak's own seed instead of through AddSeedOption. The session's seed
        // therefore stays 0, and ApplySessionOptions leaves the random source alone.
        command.add_option("--seed", soak.seed, "Seed of the session; the same seed replays it (default 1)")
            ->check(OptionChecks::Seed());
        command.add_option("--actions", soak.actions, "Touches, drags and waits to play (default 1000)")
            ->check(OptionChecks::Whole(1, std::numeric_limits<long>::max()));
        command.add_option(
            "--scene", arguments->scenes,
            "Scene to start from, repeatable; the actions are shared among them (default: the first scene)");
        command
            .add_option("--stuck-after", soak.stuckSeconds,
                        "Game seconds the screen may offer nothing to touch (default 8)")
            ->check(OptionChecks::Number(0.1, OptionChecks::_MAX_SECONDS));
        command.add_flag("--full-disk", soak.full, "Make every save fail, as on a full or read-only disk");
        command.add_flag("--saves-may-fail", soak.savesMayFail,
                         "Take saves that fail as expected (the data folder is full or read-only)");
        command.add_flag("--trace-saves", soak.traceSaves,
                         "Print a line before and after every save and at every settled round");
        command
            .add_option("--hold-in-background", soak.holdInBackgroundAfter,
                        "After N actions, take the first hand dealt to the background and wait there to be "
                        "killed")
            ->check(CLI::PositiveNumber);
        command.add_flag("--verbose", soak.verbose, "Print every touch with the path of the node touched");
        command.add_flag("--time-frames", soak.timeFrames,
                         "Draw and time every frame from a deal until its round has played back; report the "
                         "median and 99th percentile");
        command
            .add_option("--size", arguments->size,
                        "Simulated screen in pixels, WIDTHxHEIGHT (default 540x960)")
            ->check(OptionChecks::ScreenSize());
        return [arguments] { return RunSoak(*arguments); };
    },
}};

}  // namespace

}  // namespace App
