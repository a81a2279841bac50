#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Platform::Share {

// A request to the phone's share sheet, in the terms of Android's intents: an action, a MIME
// type, extras by key and the heading of the chooser that lets the player pick an app. Plain
// data, so the rules that fill it are checked on any machine.
struct ShareIntent {
    static constexpr std::string_view ActionSend = "android.intent.action.SEND";
    static constexpr std::string_view ExtraText = "android.intent.extra.TEXT";
    static constexpr std::string_view ExtraStream = "android.intent.extra.STREAM";

    std::string action;
    std::string type;
    std::map<std::string, std::string, std::less<>> extras;
    std::string chooserTitle;

    // The extra under `key`, or none.
    const std::string* Extra(std::string_view key) const {
        auto found = extras.find(key);
        return found == extras.end() ? nullptr : &found->second;
    }

    bool operator==(const ShareIntent&) const = default;
};

}  // namespace Platform::Share
