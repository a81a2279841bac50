#pragma once

namespace App {

// The scene the window opens on.
inline constexpr const char* _FIRST_SCENE = "SampleScene";

}  // namespace App
