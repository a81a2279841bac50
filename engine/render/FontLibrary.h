#pragma once

#include <map>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// The game's two faces (DejaVu Sans regular and bold), opened once per pixel size and kept
// until the program ends. Main thread only.
class FontLibrary {
public:
    static constexpr const char* RegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // nullptr (logged once) when the font file cannot be opened.
    static TTF_Font* Get(bool bold, int pixelSize);
    // Width in pixels of `text` set in that font; 0 without a font.
    static float Measure(TTF_Font* font, std::string_view text);
};

}  // namespace Engine
