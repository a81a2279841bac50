/*
 * Opens fonts on first request and keeps them in one map, keyed by weight and pixel size, that
 * lives until static destruction. Get starts SDL_ttf when needed, and Measure works on the font it
 * returned.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Open for the whole run; closed when the program ends, so that nothing of them is left behind.
struct OpenFonts {
    std::map<std::pair<bool, int>, TTF_Font*> fonts;
    ~OpenFonts() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        // Comes after the fonts are closed, as SDL_ttf must still be running for that.
        if (TTF_WasInit()) TTF_Quit();
    }
};

std::map<std::pair<bool, int>, TTF_Font*>& Fonts() {
    static OpenFonts open;
    return open.fonts;
}

}  // namespace

TTF_Font* FontLibrary::Get(bool bold, int pixelSize) {
    // Clamped before the key is made, so sizes 0 and -3 share the entry of size 1.
    pixelSize = std::max(pixelSize, 1);
    auto key = std::make_pair(bold, pixelSize);
    auto& fonts = Fonts();
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Fonts: cannot start the font library: ") + TTF_GetError());
        // The failure is stored as well, so later requests for this key return nullptr without
        // another try.
        return fonts[key] = nullptr;
    }
    const char* file = bold ? BoldFile : RegularFile;
    TTF_Font* font = TTF_OpenFont(file, pixelSize);
    if (!font) Log::Error(std::string("Fonts: cannot open \"") + file + "\": " + TTF_GetError());
    return fonts[key] = font;
}

float FontLibrary::Measure(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) return 0;
    int width = 0;
    int height = 0;
    // SDL_ttf needs a terminating null, which a string_view does not promise.
    std::string copy(text);
    TTF_SizeUTF8(font, copy.c_str(), &width, &height);
    return static_cast<float>(width);
}

}  // namespace Engine
