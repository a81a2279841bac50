#pragma once

#include <filesystem>

namespace Engine {

// Where the assets are read from: the folder set with `Set` (the `--assets-dir` option), the
// environment variable BLACKJACK_ASSETS, ../share/blackjack/assets beside the executable (an
// installed game), and finally the source tree's assets folder.
//
// Apart from Resources, which decodes sprites and clips, so that what reads only files (the
// setting assets) needs no window, renderer or audio library. Thread-safe.
class AssetsFolder {
public:
    static std::filesystem::path Path();
    // An empty path goes back to the default search. Forgets nothing that was read from the old
    // folder: Resources::SetAssetsDir also clears its caches.
    static void Set(std::filesystem::path dir);
};

}  // namespace Engine
