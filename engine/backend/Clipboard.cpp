#include "engine/backend/Clipboard.h"

#include <SDL2/SDL.h>

namespace Engine {

bool Clipboard::SetText(const std::string& text) {
    // Only the window's backend starts SDL's video, and the clipboard lives there.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace Engine
