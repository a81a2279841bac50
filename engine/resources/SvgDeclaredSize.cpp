/*
 * Works out a picture's size from the text of the root's start tag alone. SvgRootElement::Find
 * supplies the attributes, ViewBoxSize offers a fallback for each side, and SvgLength parses a
 * side that is written out. Both sides must be known before they are rounded up.
 */
#include "engine/resources/SvgDeclaredSize.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/resources/SvgRootElement.h"

namespace Engine {

namespace {

// The cast matters: std::isspace is undefined for a negative char, which a UTF-8 byte can be.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The width and height of a "min-x min-y width height" view box.
std::optional<Vector2> ViewBoxSize(std::string_view text) {
    float numbers[4] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (float& number : numbers) {
        while (at < end && (IsSpace(*at) || *at == ',')) ++at;
        auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    // Negated comparisons also turn away NaN, which from_chars can read.
    if (!(numbers[2] > 0) || !(numbers[3] > 0)) return std::nullopt;
    return Vector2{numbers[2], numbers[3]};
}

}  // namespace

std::optional<float> SvgLength(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects leftovers: "50%" stops at the "%", while "12px" has already lost its
    // suffix and gives 12. from_chars accepts "inf", hence the finite test.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Vector2> SvgDeclaredSize(std::string_view document) {
    const auto root = SvgRootElement::Find(document);
    if (!root) return std::nullopt;
    const auto& attributes = root->attributes;
    std::optional<Vector2> viewBox;
    if (auto found = attributes.find("viewBox"); found != attributes.end())
        viewBox = ViewBoxSize(found->second);
    // An attribute that is present decides, even when it is not understood.
    auto side = [&attributes](std::string_view name,
                              std::optional<float> fromViewBox) -> std::optional<float> {
        // With width="100%" and view box "0 0 64 32" the width is none, not 64, so the whole size
        // is none.
        auto found = attributes.find(name);
        return found != attributes.end() ? SvgLength(found->second) : fromViewBox;
    };
    std::optional<float> width = side("width", viewBox ? std::optional(viewBox->x) : std::nullopt);
    std::optional<float> height = side("height", viewBox ? std::optional(viewBox->y) : std::nullopt);
    if (!width || !height) return std::nullopt;
    return Vector2{std::ceil(*width), std::ceil(*height)};
}

}  // namespace Engine
