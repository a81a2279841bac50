#include "platform/store/StoreLinkOpener.h"

#include <SDL2/SDL.h>

#include <cctype>

#include "engine/core/Log.h"

namespace Platform::Store {

namespace {

// The store's own scheme; a desktop with a handler for it opens the store there.
constexpr std::string_view _DETAILS_PREFIX = "market://details?id=";

bool IsPackageName(std::string_view id) {
    if (id.empty() || id.size() > 255 || !std::isalpha(static_cast<unsigned char>(id.front()))) return false;
    for (char c : id) {
        const auto byte = static_cast<unsigned char>(c);
        if (!(std::isalnum(byte) || c == '_' || c == '.')) return false;
    }
    return true;
}

bool OpenWithSystem(const std::string& link) {
    // Without a window there is no desktop to hand the link to (headless runs and tests).
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Engine::Log::Info("Store page not opened without a window: " + link);
        return false;
    }
    // The system opener is started directly with the link as its one argument, no shell.
    if (SDL_OpenURL(link.c_str()) != 0) {
        Engine::Log::Warning("Store page " + link + " could not be opened: " + SDL_GetError());
        return false;
    }
    // The opener runs on its own: whether a program took the link is not reported back.
    Engine::Log::Info("Store page handed to the system opener: " + link);
    return true;
}

StoreLinkOpener::Opener& Installed() {
    static StoreLinkOpener::Opener opener;
    return opener;
}

}  // namespace

std::string StoreLinkOpener::DetailsLink(std::string_view applicationId) {
    if (!IsPackageName(applicationId)) return {};
    return std::string(_DETAILS_PREFIX) + std::string(applicationId);
}

bool StoreLinkOpener::OpenStorePage(std::string_view applicationId) {
    const std::string link = DetailsLink(applicationId);
    if (link.empty()) {
        Engine::Log::Error("Store page not opened: '" + std::string(applicationId) +
                           "' is not an application identifier");
        return false;
    }
    const Opener& opener = Installed();
    return opener ? opener(link) : OpenWithSystem(link);
}

void StoreLinkOpener::SetOpener(Opener opener) {
    Installed() = std::move(opener);
}

}  // namespace Platform::Store
