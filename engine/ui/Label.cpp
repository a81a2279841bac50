/*
 * Measures text in canvas units, hands it to the painter and exchanges its style with the layout.
 * Layout breaks the text at the pixel size for the current canvas scale, then converts widths and
 * positions back to canvas units. PreferredHeight builds on its line count, while Render passes
 * the raw text and style on.
 */
#include "engine/ui/Label.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/display/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Painter.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneReferences.h"

namespace Engine {

BJ_REGISTER_COMPONENT(Label);

namespace {
template <class Enum, std::size_t N>
std::string NameOf(Enum value, const char* const (&names)[N]) {
    return names[static_cast<std::size_t>(value)];
}

// Alignments are authored by name; an unknown name is a layout error like any mistyped value.
template <class Enum, std::size_t N>
Enum Parse(const std::string& name, const char* const (&names)[N], const char* field) {
    // The index of the matching name becomes the enum value, the reverse of NameOf.
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<Enum>(i);
    throw SceneLoadError(std::string("Label: ") + field + " \"" + name + "\" is not one of its names");
}

// Both tables must list the names in the order of their enum's values, because NameOf and Parse
// convert by index.
constexpr const char* _HORIZONTAL[] = {"Left", "Center", "Right"};
constexpr const char* _VERTICAL[] = {"Top", "Middle", "Bottom"};

// Text is measured at the pixel size it is drawn at, so that line breaks match the picture.
int PixelSize(const TextStyle& style) {
    // A font size of 20 at a scale of 1.5 gives 30 pixels; a tiny one still gives 1, which keeps
    // the divisions by this size valid.
    return std::max(1, static_cast<int>(std::lround(style.fontSize * Canvas::ScaleFactor())));
}
}  // namespace

std::vector<TextLine> Label::Layout() const {
    int pixelSize = PixelSize(style);
    TTF_Font* font = FontLibrary::Get(style.bold, pixelSize);
    if (!font) return {};
    float unitsPerPixel = style.fontSize / static_cast<float>(pixelSize);
    auto measure = [font](std::string_view s) { return FontLibrary::Measure(font, s); };
    // Wrapping compares whole pixels: with 20 units drawn at 30 pixels, a width of 101 units
    // becomes 151.5 and is floored to 151.
    float wrapPixels = style.wrap && GetNode() ? std::floor(GetNode()->LocalRect().width / unitsPerPixel) : 0;
    auto lines = LayoutText(text, wrapPixels, measure(" ") * TextStyle::TabSpaces, measure);
    for (auto& line : lines) {
        line.width *= unitsPerPixel;
        for (auto& run : line.runs) run.x *= unitsPerPixel;
    }
    return lines;
}

float Label::PreferredHeight() const {
    auto lines = Layout();
    // Layout is also empty when there is no font, so this return keeps the TTF calls below from a
    // null one.
    if (lines.empty()) return 0;
    int pixelSize = PixelSize(style);
    TTF_Font* font = FontLibrary::Get(style.bold, pixelSize);
    float unitsPerPixel = style.fontSize / static_cast<float>(pixelSize);
    float lineSkip = std::round(static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing);
    // The skip counts only between lines: three lines with skip 36 and font height 35 take 2 * 36
    // + 35 = 107 pixels.
    return (lineSkip * static_cast<float>(lines.size() - 1) + static_cast<float>(TTF_FontHeight(font))) *
           unitsPerPixel;
}

void Label::Render(Painter& painter, const Placement& placement) const {
    painter.DrawText(placement, text, style, DrawColor());
}

void Label::BindReferences(SceneReferences& references) {
    Graphic::BindReferences(references);
    references.Bind("text", text);
    references.Bind("fontSize", style.fontSize);
    references.Bind("bold", style.bold);
    references.Bind("wrap", style.wrap);
    references.Bind("lineSpacing", style.lineSpacing);
    // The enums travel as names: the current ones are offered to the binder, and whatever it
    // leaves in the strings is parsed back.
    std::string horizontal = NameOf(style.horizontal, _HORIZONTAL);
    std::string vertical = NameOf(style.vertical, _VERTICAL);
    references.Bind("alignment", horizontal);
    references.Bind("verticalAlignment", vertical);
    style.horizontal = Parse<HorizontalAlignment>(horizontal, _HORIZONTAL, "alignment");
    style.vertical = Parse<VerticalAlignment>(vertical, _VERTICAL, "verticalAlignment");
}

}  // namespace Engine
