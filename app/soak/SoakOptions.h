#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Soak {

// What a soak session does. Times are seconds of game time unless said otherwise.
struct SoakOptions {
    std::uint64_t seed = 1;
    long actions = 1000;
    std::filesystem::path dataDir;  // the session's data folder (a first start when empty on disk)
    // Scenes the session starts from, one after the other, each with an equal share of the
    // actions, on the same data folder. The first is opened as a player's first start.
    std::vector<std::string> scenes;
    double stuckSeconds = 8;  // longest time the screen may offer nothing to touch
    bool full = false;        // every save fails, as on a full or read-only disk
    bool savesMayFail =
        false;  // a save that fails (and its log line) is no fault: the disk is full or read-only
    bool traceSaves = false;  // a line before and after every save (for the crash test)
    // After this many actions, the first time a hand is dealt the game goes to the background
    // and the session waits there, frozen, to be killed (for the crash test); 0: never.
    long holdInBackgroundAfter = 0;
    int width = 540;  // simulated screen, pixels
    int height = 960;
    int drawEvery = 25;       // actions between two drawn frames; 0 draws none
    bool verbose = false;     // a line per action: what was touched
    bool timeFrames = false;  // draw and time every frame from a deal until its round has played back
    // Where progress and trace lines go (one line per call, without its newline).
    std::function<void(std::string_view)> print;
};

}  // namespace Soak
