/*
 * Renders one scene off screen to a PNG, after running it for some game time and playing an
 * optional script of steps. Registration binds the options to a struct that the returned callback
 * passes to RunScreenshot. That function applies the session options, parses the script, claims
 * the data folder and only then builds the app. A bad script ends with exit code 2, later failures
 * with 1, each with a message on stderr.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>

#include "app/CommandRegistry.h"
#include "app/DataFolderClaim.h"
#include "app/OptionChecks.h"
#include "app/PlayScript.h"
#include "app/SessionOptions.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"

namespace App {

namespace {

struct ScreenshotOptions {
    SessionOptions session;
    std::string scene;
    std::string out;
    double after = 1.0;
    std::string size = "1080x1920";
    std::string play;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "blackjack: %s\n", message.c_str());
    return 1;
}

int RunScreenshot(const ScreenshotOptions& options) {
    ApplySessionOptions(options.session);
    int width = 0;
    int height = 0;
    // The option's check has accepted the size.
    OptionChecks::ParseScreenSize(options.size, width, height);
    std::vector<PlayStep> steps;
    std::string error;
    // Parsed before the folder is claimed and the app built, so a mistyped step is reported
    // without loading anything.
    if (!ParsePlayScript(options.play, steps, error)) {
        std::fprintf(stderr, "blackjack: --play: %s\n", error.c_str());
        return 2;
    }
    // Declared before the app, so it is destroyed after it: the claim covers the app's whole life.
    const DataFolderClaim claim(DataFolderPath(options.session.common));
    if (claim.Refused()) return Fail(claim.Message());

    Engine::HeadlessApp app(width, height);
    // Asked once the app looks for layouts in the assets folder the options chose.
    if (!Engine::SceneLoader::SceneExists(options.scene))
        return Fail("unknown scene \"" + options.scene + "\"");
    // The script runs inside the try as well, so a SceneLoadError raised by a later step is
    // reported like one from the first load.
    try {
        app.LoadScene(options.scene);
        app.Advance(options.after);
        if (!RunPlayScript(app, steps, error)) return Fail("--play: " + error);
    } catch (const Engine::SceneLoadError& loadError) {
        return Fail(loadError.what());
    }
    if (!app.Render(options.out)) return Fail("cannot write \"" + options.out + "\"");
    return 0;
}

const CommandRegistration _registration{{
    "screenshot",
    "Render a scene without a window to a PNG file",
    [](CLI::App& command) {
        // Parsing fills these fields after this lambda has returned, so they live on the heap and
        // the returned callback shares ownership.
        auto options = std::make_shared<ScreenshotOptions>();
        AddSessionOptions(command, options->session);
        AddSeedOption(command, options->session);
        command
            .add_option("--scene", options->scene, "Scene to render, by name (GameEntry: the scene gallery)")
            ->required();
        command.add_option("--out", options->out, "PNG file to write")->required();
        command
            .add_option("--after", options->after, "Seconds of game time to run after loading (default 1)")
            ->check(OptionChecks::Number(0, OptionChecks::_MAX_SECONDS));
        command
            .add_option("--size", options->size,
                        "Simulated screen in pixels, WIDTHxHEIGHT (default 1080x1920)")
            ->check(OptionChecks::ScreenSize());
        command.add_option(
            "--play", options->play,
            "Steps run after --after, separated by ';': tap PATH, drag PATH PATH, wait SECONDS, "
            "press X Y, move X Y, release X Y (the pointer in screen pixels, one frame each; waits between "
            "set a swipe's speed), key NAME (Space, Enter or a letter), back (the back key)");
        return [options] { return RunScreenshot(*options); };
    },
}};

}  // namespace

}  // namespace App
