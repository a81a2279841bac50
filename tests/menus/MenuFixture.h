#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "tests/support/SceneTestFixture.h"

namespace MenuTest {

// The shared scene-test run (SceneTestFixture) on a phone-sized window, with the game's own
// scenes and setting assets, driven from the menu as a player would.
class MenuFixture : public SceneTest::SceneTestFixture {
protected:
    MenuFixture() : SceneTestFixture({.screenWidth = 1080, .screenHeight = 1920}) {}

    // Starts the run's window at this size in pixels (before the first Open).
    void UseScreen(int width, int height);
    // Loads a scene and lets its fade-in end.
    void Open(std::string_view scene);
    // Opens the main menu and closes the daily reward dialog if it came up.
    void OpenMenu();
    // Whether the black cover is on screen (a scene change has begun).
    bool Covered() const { return Shows("Canvas/BlackLayer"); }

    // Pointer gestures in screen pixels: a press, moves in small steps, a release.
    void Swipe(Engine::Vector2 from, std::vector<float> dxs);
    Engine::Vector2 CentreOf(std::string_view path) const;
    // Canvas units per screen pixel now.
    float PixelsPerUnit() const;
};

}  // namespace MenuTest
