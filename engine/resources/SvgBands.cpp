#include "engine/resources/SvgBands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/resources/SvgDeclaredSize.h"
#include "engine/resources/SvgRootElement.h"

namespace Engine {

namespace {

// Whether a view box reads "0 0 width height".
bool ViewBoxAtOrigin(std::string_view text, float width, float height) {
    const float expected[4] = {0, 0, width, height};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (float wanted : expected) {
        while (at < end && (*at == ' ' || *at == ',')) ++at;
        float number = 0;
        auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc() || number != wanted) return false;
        at = next;
    }
    while (at < end && *at == ' ') ++at;
    return at == end;
}

// Percentages are lengths relative to the view box, except in a gradient's stops and in a
// gradient measured on the box of the shape it fills (it refers to no other gradient, whose
// units it would take).
bool PercentagesKeepTheirMeaning(std::string_view document) {
    for (std::size_t at = document.find('%'); at != std::string_view::npos; at = document.find('%', at + 1)) {
        const std::size_t open = document.rfind('<', at);
        if (open == std::string_view::npos || document.find('>', open) < at) return false;
        const std::string_view tag = document.substr(open, document.find('>', at) - open);
        if (tag.starts_with("<stop")) continue;
        const bool gradient = tag.starts_with("<linearGradient") || tag.starts_with("<radialGradient");
        if (!gradient || tag.find("userSpaceOnUse") != std::string_view::npos ||
            tag.find("href") != std::string_view::npos)
            return false;
    }
    return true;
}

std::string Number(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, error == std::errc() ? end : text);
}

}  // namespace

std::optional<SvgBands> SvgBands::Of(std::string_view document, int width, int height) {
    const auto root = SvgRootElement::Find(document);
    // A root that closes itself draws nothing worth cutting.
    if (!root || document[root->end - 2] == '/') return std::nullopt;
    const auto& attributes = root->attributes;
    const auto widthText = attributes.find("width");
    const auto heightText = attributes.find("height");
    const auto viewBox = attributes.find("viewBox");
    if (widthText == attributes.end() || heightText == attributes.end() || viewBox == attributes.end() ||
        attributes.contains("preserveAspectRatio"))
        return std::nullopt;
    const auto unitsWide = SvgLength(widthText->second);
    const auto unitsHigh = SvgLength(heightText->second);
    if (!unitsWide || !unitsHigh || !ViewBoxAtOrigin(viewBox->second, *unitsWide, *unitsHigh) ||
        !PercentagesKeepTheirMeaning(document))
        return std::nullopt;

    SvgBands bands;
    for (const auto& [name, value] : attributes) {
        if (name == "width" || name == "height" || name == "viewBox") continue;
        if (value.find('"') != std::string::npos) return std::nullopt;
        bands._attributes += " " + name + "=\"" + value + "\"";
    }
    bands._before = std::string(document.substr(0, root->begin));
    bands._after = std::string(document.substr(root->end));
    bands._width = Number(*unitsWide);
    // As the decoder sizes and scales a picture: at one pixel per unit by default; at a given
    // size, scaled to fit the narrower side, its proportions kept; either way rounded up to
    // whole pixels, in single precision.
    bands._scale = 1;
    if (width > 0 && height > 0)
        bands._scale =
            std::min(static_cast<float>(width) / *unitsWide, static_cast<float>(height) / *unitsHigh);
    bands._pixelWidth = static_cast<int>(std::ceil(*unitsWide * bands._scale));
    bands._pixelHeight = static_cast<int>(std::ceil(*unitsHigh * bands._scale));
    return bands;
}

std::string SvgBands::Band(int firstRow, int rows) const {
    const std::string top = Number(static_cast<float>(firstRow) / _scale);
    const std::string high = Number(static_cast<float>(rows) / _scale);
    return _before + "<svg" + _attributes + " width=\"" + _width + "\" height=\"" + high + "\" viewBox=\"0 " +
           top + " " + _width + " " + high + "\">" + _after;
}

}  // namespace Engine
