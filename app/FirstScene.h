#pragma once

namespace App {

// The scene the window opens on: the quick-play table until the menu scene exists.
inline constexpr const char* _FIRST_SCENE = "MainGameScene";

}  // namespace App
