/*
 * Fills numbered placeholders in one left-to-right pass; inserted arguments are not scanned again,
 * so braces inside them stay as text.
 */
#include "services/Debugger.h"

#include <charconv>

namespace TarnFramework::LogUtils {

std::string Debugger::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t open = format.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : format.find('}', open);
        // An unclosed brace ends the search, and the tail is copied after the loop.
        if (close == std::string_view::npos) break;
        out.append(format, at, open - at);
        std::size_t index = 0;
        const char* first = format.data() + open + 1;
        const char* last = format.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // The whole text between the braces must be a number: {1} qualifies, {} and {1x} are
        // copied unchanged.
        if (error == std::errc() && end == last && first != last && index < args.size())
            out += args[index];
        else
            out.append(format, open, close - open + 1);
        at = close + 1;
    }
    out.append(format, at);
    return out;
}

}  // namespace TarnFramework::LogUtils
