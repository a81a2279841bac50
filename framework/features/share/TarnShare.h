#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/share/ShareIntent.h"

namespace TarnFramework::Features::Share {

// Shares a text, and optionally an image file, through the platform's share sheet.
//
//     TarnShare::Share("I won!", "", capturePath, "Share with");
class TarnShare final {
public:
    // `url` is taken for the callers' sake and not used: the text carries any link. A path to
    // an image that is not there is refused with an error line and nothing is shared.
    static void Share(const std::string& content, const std::string& url, const std::string& imagePath,
                      const std::string& title);

    // The intent Share hands to the share sheet: a send action typed "text/plain" with the
    // text, or "image/*" with the image's file URI as the stream as well. None (logged) when
    // `imagePath` is not empty and names no file.
    static std::optional<Platform::Share::ShareIntent> BuildIntent(const std::string& content,
                                                                   const std::string& imagePath,
                                                                   const std::string& title);

    // "file:///abs/My%20Shots/a%231.png": the absolute path, each byte outside the unreserved
    // characters and '/' percent-encoded, so spaces, '#' and '%' survive the trip.
    static std::string FileUri(const std::filesystem::path& path);
};

}  // namespace TarnFramework::Features::Share
