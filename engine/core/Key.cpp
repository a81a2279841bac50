/*
 * Turns a key's name into its Key, trying the two words first and then a single letter.
 */
#include "engine/core/Key.h"

#include <cctype>

namespace Engine {

namespace {
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    if (SameLetters(name, "Space")) return Key::Space;
    if (SameLetters(name, "Enter")) return Key::Enter;
    if (name.size() != 1) return std::nullopt;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    // Relies on A to Z standing in one unbroken run in Key: "c" becomes 'C', 2 past Key::A, so
    // Key::C.
    return static_cast<Key>(static_cast<int>(Key::A) + (letter - 'A'));
}

}  // namespace Engine
