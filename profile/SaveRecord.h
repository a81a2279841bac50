#pragma once

#include <string_view>

// The library name our save records are written under. Readers accept any library name, so
// records written by other builds of the game, under the names they used, load as well.
inline constexpr std::string_view SaveRecordLibrary =
    "Blackjack, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
