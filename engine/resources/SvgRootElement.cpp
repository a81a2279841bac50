/*
 * Scans a document's text for the root's start tag, then walks its attributes one by one until the
 * tag closes. Reaching the end of the text or meeting an attribute without a quoted value gives
 * none, so a caller never sees a half-read tag.
 */
#include "engine/resources/SvgRootElement.h"

#include <cctype>

namespace Engine {

namespace {

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::optional<SvgRootElement> SvgRootElement::Find(std::string_view document) {
    SvgRootElement root;
    std::size_t at = 0;
    for (;;) {
        at = document.find("<svg", at);
        if (at == std::string_view::npos) return std::nullopt;
        root.begin = at;
        at += 4;
        // The name must end here, so that a longer one such as "<svgx" is passed over and the
        // search goes on behind it.
        if (at < document.size() && (IsSpace(document[at]) || document[at] == '>' || document[at] == '/'))
            break;
    }
    while (at < document.size()) {
        while (at < document.size() && IsSpace(document[at])) ++at;
        if (at >= document.size()) return std::nullopt;
        if (document[at] == '>' || document[at] == '/') {
            // For "/>" this steps over the slash, so `end` lies past the ">" in both forms.
            const std::size_t close = document.find('>', at);
            if (close == std::string_view::npos) return std::nullopt;
            root.end = close + 1;
            return root;
        }
        std::size_t nameEnd = at;
        while (nameEnd < document.size() && document[nameEnd] != '=' && !IsSpace(document[nameEnd]) &&
               document[nameEnd] != '>')
            ++nameEnd;
        std::string name(document.substr(at, nameEnd - at));
        at = nameEnd;
        while (at < document.size() && IsSpace(document[at])) ++at;
        if (at >= document.size() || document[at] != '=') return std::nullopt;
        ++at;
        while (at < document.size() && IsSpace(document[at])) ++at;
        if (at >= document.size() || (document[at] != '"' && document[at] != '\'')) return std::nullopt;
        const char quote = document[at++];
        // Only the same kind of quote closes a value, which may therefore contain the other kind.
        const std::size_t valueEnd = document.find(quote, at);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        // A repeated name keeps its first value, as emplace does not overwrite.
        root.attributes.emplace(std::move(name), std::string(document.substr(at, valueEnd - at)));
        at = valueEnd + 1;
    }
    return std::nullopt;
}

}  // namespace Engine
