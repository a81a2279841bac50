#pragma once

namespace App {

// The scene the window opens on: the main menu, which starts the run's long-lived services.
inline constexpr const char* _FIRST_SCENE = "MenuScene";

}  // namespace App
