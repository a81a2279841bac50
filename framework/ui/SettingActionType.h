#pragma once

namespace TarnFramework::UI::Setting {

// What the player chose on the pause menu.
enum class SettingActionType { WATCH_TUTORIAL = 0, REPLAY = 1, MAIN_MENU = 2, RESUME = 3 };

// The enumerator's own name ("RESUME"), for logs.
constexpr const char* ToString(SettingActionType type) {
    switch (type) {
        case SettingActionType::WATCH_TUTORIAL:
            return "WATCH_TUTORIAL";
        case SettingActionType::REPLAY:
            return "REPLAY";
        case SettingActionType::MAIN_MENU:
            return "MAIN_MENU";
        case SettingActionType::RESUME:
            return "RESUME";
    }
    return "?";
}

}  // namespace TarnFramework::UI::Setting
