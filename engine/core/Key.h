#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Keys of a hardware keyboard (the desktop), as the character they type on the player's
// layout, so that a shortcut letter is the letter printed on the key. The back key is not
// here: phones have it without a keyboard, so it keeps its own path (Component::OnBackKey).
// clang-format off
enum class Key {
    Space,
    Enter,
    A, B, C, D, E, F, G, H, I, J, K, L, M,
    N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

// The key of a name: "Space", "Enter" or one letter, any case. None for anything else.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Engine
