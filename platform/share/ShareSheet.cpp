/*
 * Records each share request in one process-wide list, then passes its text to the clipboard and
 * the log.
 */
#include "platform/share/ShareSheet.h"

#include <string>

#include "engine/backend/Clipboard.h"
#include "engine/core/Log.h"

namespace Platform::Share {

namespace {

std::vector<ShareIntent>& Requests() {
    static std::vector<ShareIntent> requests;
    return requests;
}

}  // namespace

void ShareSheet::Show(const ShareIntent& intent) {
    Requests().push_back(intent);
    const std::string* text = intent.Extra(ShareIntent::ExtraText);
    const std::string* stream = intent.Extra(ShareIntent::ExtraStream);
    // A request without text leaves the clipboard as it was, and its log line shows empty quotes.
    if (text != nullptr) Engine::Clipboard::SetText(*text);
    std::string line = "Share sheet \"" + intent.chooserTitle + "\": " + intent.type + ", text \"" +
                       (text != nullptr ? *text : std::string()) + "\"";
    if (stream != nullptr) line += ", stream " + *stream;
    Engine::Log::Info(line);
}

// The reference stays live: a later Show or Reset changes what it holds.
const std::vector<ShareIntent>& ShareSheet::Shown() {
    return Requests();
}

void ShareSheet::Reset() {
    Requests().clear();
}

}  // namespace Platform::Share
