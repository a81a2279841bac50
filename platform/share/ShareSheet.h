#pragma once

#include <vector>

#include "platform/share/ShareIntent.h"

namespace Platform::Share {

// The desktop's stand-in for the phone's share sheet. It starts no other program: it keeps the
// request (what a test or the gallery reads back), puts the text on the clipboard when a window
// is open, and logs one line:
//     Share sheet "<title>": <type>, text "<content>"[, stream <uri>]
// Main thread only.
class ShareSheet final {
public:
    static void Show(const ShareIntent& intent);
    // Every request shown since the start or the last Reset, oldest first.
    static const std::vector<ShareIntent>& Shown();
    static void Reset();
};

}  // namespace Platform::Share
