// Loads every picture named on the command line through SDL2_image (the same decoder the
// game uses), prints its size and, with -o DIR, writes what the decoder drew as PNG so the
// art can be looked at exactly as the game will show it. Exits non-zero if any file fails.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const char* outDir = nullptr;
    int scale = 1;
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
            outDir = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "-s") == 0 && i + 1 < argc) {
            scale = std::atoi(argv[++i]);
            continue;
        }
        std::string file = argv[i];
        SDL_Surface* natural = IMG_Load(file.c_str());
        if (!natural) {
            std::printf("FAIL %s: %s\n", file.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        int w = natural->w, h = natural->h;
        SDL_Surface* drawn = natural;
        if (scale > 1 && file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0) {
            SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
            drawn = IMG_LoadSizedSVG_RW(rw, w * scale, h * scale);
            SDL_RWclose(rw);
            SDL_FreeSurface(natural);
        }
        std::printf("ok %s %dx%d\n", file.c_str(), w, h);
        if (outDir && drawn) {
            std::string name = file;
            for (char& c : name)
                if (c == '/') c = '_';
            std::string out = std::string(outDir) + "/" + name + ".png";
            IMG_SavePNG(drawn, out.c_str());
        }
        if (drawn) SDL_FreeSurface(drawn);
    }
    return failures == 0 ? 0 : 1;
}
