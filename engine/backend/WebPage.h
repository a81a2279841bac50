#pragma once

namespace Engine {

// What the game's web page adds to the window: the browser's back gesture or button as the back
// key, and a word on screen when the browser keeps no storage for the saves.
class WebPage {
public:
    // Once, when the window opens.
    static void Install();
    // The game has quit: back to the page before the game's (where there is one).
    static void Leave();
};

}  // namespace Engine
