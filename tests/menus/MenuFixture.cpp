/*
 * Carries out the shared steps of the menu tests: starting a run at a given window size, opening
 * scenes past their fades, and turning positions on the canvas into pointer gestures in pixels.
 */
#include "tests/menus/MenuFixture.h"

#include "engine/display/Canvas.h"
#include "engine/input/RectTransformUtility.h"
#include "screenkit/CollectEffect.h"

namespace MenuTest {

void MenuFixture::UseScreen(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    // The run starts anew with the size stored above, so whatever was open before is gone.
    Restart();
}

void MenuFixture::Open(std::string_view scene) {
    app->LoadScene(scene);
    // The fade-in is half a second.
    Advance(0.6);
}

void MenuFixture::OpenMenu() {
    Open("MenuScene");
    if (!Shows("Canvas/DailyRewardDialog")) return;
    app->TapNode("Canvas/DailyRewardDialog/Panel/OkButton");
    // The chips fly into the balance before it shows them.
    Advance(CollectEffect::_TIME_TOTAL);
    // Forgets the sounds made while closing the dialog, so tests count clicks from zero.
    app->Sounds().ClearPlays();
}

void MenuFixture::Swipe(Engine::Vector2 from, std::vector<float> dxs) {
    app->Press(from);
    Engine::Vector2 at = from;
    for (float dx : dxs) {
        at.x += dx;
        app->Move(at);
    }
    app->Release(at);
}

Engine::Vector2 MenuFixture::CentreOf(std::string_view path) const {
    return Engine::RectTransformUtility::ScreenCenterOf(*Find(path));
}

float MenuFixture::PixelsPerUnit() const {
    return Engine::Canvas::ScaleFactor();
}

}  // namespace MenuTest
