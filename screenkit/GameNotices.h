#pragma once

// Tells the player, through the notice overlay, what the engine only logs: the first save of the
// process that failed, and a screen that could not be opened (the screen open before stays, and
// its black cover fades away again).
class GameNotices {
public:
    static void Install();
};
