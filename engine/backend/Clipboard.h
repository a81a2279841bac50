#pragma once

#include <string>

namespace Engine {

// The system clipboard of the window's desktop.
class Clipboard final {
public:
    // Puts `text` on the clipboard. False when there is no window (headless runs have no
    // clipboard to reach) or the system refused it.
    static bool SetText(const std::string& text);
};

}  // namespace Engine
