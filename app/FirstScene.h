#pragma once

namespace App {

// The scene the window opens on: the main menu, which starts the run's long-lived services.
inline constexpr const char* _FIRST_SCENE = "MenuScene";
// The scene the gallery opens on: the entry scene holding the framework's scene manager.
inline constexpr const char* _GALLERY_SCENE = "GameEntry";

}  // namespace App
