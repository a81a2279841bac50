#pragma once

#include <string_view>

// How fast the table plays a round back, as the player chose it in the settings or the pause
// dialog; kept in the settings store under "DealSpeed", by name.
enum class DealSpeed {
    Normal,   // the table's own timings
    Fast,     // every wait and animation of a round in half its time
    Instant,  // every step still played, each in a few frames
};

class DealSpeedSetting {
public:
    static constexpr std::string_view _KEY = "DealSpeed";
    static constexpr DealSpeed _ALL[] = {DealSpeed::Normal, DealSpeed::Fast, DealSpeed::Instant};

    // Normal when nothing, or a name of no speed, is stored.
    static DealSpeed Load();
    // Stored at once, as every switch of the settings is.
    static void Save(DealSpeed speed);

    // The factor on the seconds of a round's playback (an Engine::Pace).
    static float PaceOf(DealSpeed speed);
    // "Normal", "Fast" or "Instant": the stored name and the switch's caption.
    static std::string_view NameOf(DealSpeed speed);
};
