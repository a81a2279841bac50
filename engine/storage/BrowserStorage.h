#pragma once

#include <string>

namespace Engine {

// In the browser the data folder is a folder of the page's file system that is kept in the
// browser's IndexedDB: the page's script loads it before the program starts, and every save
// writes it back. The program runs on when the browser refuses that storage (a private window,
// no quota left); the saves then last as long as the page.
class BrowserStorage {
public:
    // Writes the folder back to the browser's storage; returns at once, the writing goes on
    // after the frame. Called after every save.
    static void Flush();
    // Why the browser refused to keep the folder (at the load or at a flush); empty while it
    // keeps it.
    static std::string Refusal();
    // Tells the save failures, and so the player once, that progress will not be kept, when the
    // browser refused it. At the start, and by a flush that the browser refused.
    static void ReportRefusal();
};

}  // namespace Engine
