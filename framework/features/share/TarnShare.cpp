/*
 * Turns a text and an optional image path into a send intent and shows it on the platform's share
 * sheet. Share only shows what BuildIntent returns, so a refused image stops the whole share, text
 * included.
 */
#include "framework/features/share/TarnShare.h"

#include <system_error>

#include "engine/core/Log.h"
#include "platform/share/ShareSheet.h"

namespace TarnFramework::Features::Share {

using Platform::Share::ShareIntent;

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

void TarnShare::Share(const std::string& content, const std::string& url, const std::string& imagePath,
                      const std::string& title) {
    (void)url;
    if (auto intent = BuildIntent(content, imagePath, title)) Platform::Share::ShareSheet::Show(*intent);
}

std::optional<ShareIntent> TarnShare::BuildIntent(const std::string& content, const std::string& imagePath,
                                                  const std::string& title) {
    ShareIntent intent;
    intent.action = ShareIntent::ActionSend;
    intent.type = "text/plain";
    if (!imagePath.empty()) {
        std::error_code error;
        // The error_code form does not throw, so a path that cannot be examined counts as no file.
        if (!std::filesystem::is_regular_file(imagePath, error)) {
            Engine::Log::Error("Share: the image \"" + imagePath + "\" is not a file; nothing is shared");
            return std::nullopt;
        }
        intent.extras[std::string(ShareIntent::ExtraStream)] = FileUri(imagePath);
        intent.type = "image/*";
    }
    intent.extras[std::string(ShareIntent::ExtraText)] = content;
    intent.chooserTitle = title;
    return intent;
}

std::string TarnShare::FileUri(const std::filesystem::path& path) {
    static constexpr char _HEX[] = "0123456789ABCDEF";
    // Normalising is purely textual: "." and ".." are folded away, but symbolic links are not
    // resolved.
    const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    std::string uri = "file://";
    // Bytes are taken unsigned so that the shift below gives an index from 0 to 15 for values
    // above 127 as well. A '#' is 0x23 and becomes "%23".
    for (unsigned char c : absolute) {
        if (Unreserved(c) || c == '/') {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(_HEX[c >> 4]);
            uri.push_back(_HEX[c & 0x0F]);
        }
    }
    return uri;
}

}  // namespace TarnFramework::Features::Share
