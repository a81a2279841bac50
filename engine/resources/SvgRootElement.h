#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The first <svg> element of a document, read without parsing the rest: where its start tag
// lies and its attributes, by name, as written.
struct SvgRootElement {
    std::size_t begin = 0;  // the tag's "<"
    std::size_t end = 0;    // just past its ">"
    std::map<std::string, std::string, std::less<>> attributes;

    // None when there is no such element or its start tag is malformed.
    static std::optional<SvgRootElement> Find(std::string_view document);
};

}  // namespace Engine
