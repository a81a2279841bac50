#pragma once

#include <string_view>

// The on/off choices of the settings beyond sound and music, each kept in the settings store
// under its key as 1 or 0 and stored at once, as every switch of the settings is.
class SwitchSetting {
public:
    // The basic-strategy hint on the table's action buttons; off until the player turns it on.
    static constexpr std::string_view _HINT = "Hint";
    // A short vibration on a win, a blackjack and a bust; on until the player turns it off.
    static constexpr std::string_view _HAPTICS = "Haptics";

    // The stored choice, or the key's default when nothing is stored.
    static bool Load(std::string_view key);
    static void Save(std::string_view key, bool isOn);
    static bool DefaultOf(std::string_view key);
};
