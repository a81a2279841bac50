#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/SvgBands.h"
#include "engine/resources/SvgRasteriser.h"
#include "engine/resources/WorkerPool.h"

namespace Engine {
namespace {

// What cutting can get wrong is all here: a gradient measured in percentages of its shape, long
// slanted strokes across every seam, transparent pixels beside a hard edge on a seam (row 640
// of the natural size, cut in two; row 768 at one and a half, cut in five; row 1280 at double,
// cut in eight), so that a band drawn a row off or finished without its neighbours shows. The
// strokes are as faint as the felt's threads: the decoder's drift moves a long one by pixels
// over a whole picture, which is then the stated tolerance, their opacity's worth. Edges lie
// on whole rows, clear of the decoder's subsample rows, where a rounding decides a fifth of a
// row's coverage whole or cut.
constexpr const char* _ART =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="1280" viewBox="0 0 240 1280">)~"
    R"~(<defs><radialGradient id="g" cx="50%" cy="40%" r="75%"><stop offset="0%" stop-color="#1d6b8a"/>)~"
    R"~(<stop offset="100%" stop-color="#061a2a" stop-opacity="0.5"/></radialGradient></defs>)~"
    R"~(<rect x="10" y="0" width="220" height="320" rx="30" fill="url(#g)"/>)~"
    R"~(<rect x="0" y="320.5" width="150" height="279.5" fill="#f2c14e" fill-opacity="0.8"/>)~"
    R"~(<rect x="20" y="560" width="60" height="80" fill="#27ae60"/>)~"
    R"~(<rect x="160" y="700" width="60" height="68" fill="#8e44ad"/>)~"
    R"~(<circle cx="120" cy="960" r="110" fill="#c0392b"/>)~"
    R"~(<path d="M-1280 0 L0 1280 M-1000 0 L280 1280 M-700 0 L580 1280 M0 0 L-1280 1280 M300 0 L-980 1280" )~"
    R"~(stroke="#ffffff" stroke-opacity="0.05" stroke-width="1.5" fill="none"/></svg>)~";

struct Surface {
    SDL_Surface* pixels = nullptr;
    explicit Surface(SDL_Surface* drawn) : pixels(drawn) {}
    ~Surface() { SDL_FreeSurface(pixels); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

SDL_Surface* DrawAlone(const std::string& document, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SDL_Surface* pixels = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return pixels;
}

// How far two pictures of the decoder's format lie apart: the largest difference of a channel
// premultiplied by alpha (what is seen); and whether a transparent pixel whose neighbours are
// alike in both has the same colour in both (the decoder gives it theirs, which a scaled draw
// blends in beside an edge).
struct Difference {
    int seen = 0;
    int transparentAmongTheSame = 0;  // how many transparent pixels differ with their neighbours alike
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    auto at = [](SDL_Surface* picture, int x, int y) {
        return static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
    };
    // The decoder colours a transparent pixel from those of its neighbours that are not.
    auto alike = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= a->w || y >= a->h) return true;
        const Uint8* pixelA = at(a, x, y);
        const Uint8* pixelB = at(b, x, y);
        return pixelA[3] == pixelB[3] && (pixelA[3] == 0 || std::equal(pixelA, pixelA + 3, pixelB));
    };
    Difference most;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const Uint8* pixelA = at(a, x, y);
            const Uint8* pixelB = at(b, x, y);
            most.seen = std::max(most.seen, std::abs(pixelA[3] - pixelB[3]));
            for (int c = 0; c < 3; ++c)
                most.seen =
                    std::max(most.seen, std::abs(pixelA[c] * pixelA[3] / 255 - pixelB[c] * pixelB[3] / 255));
            if (pixelA[3] == 0 && pixelB[3] == 0 && alike(x - 1, y) && alike(x + 1, y) && alike(x, y - 1) &&
                alike(x, y + 1) && !std::equal(pixelA, pixelA + 3, pixelB))
                ++most.transparentAmongTheSame;
        }
    }
    return most;
}

struct SizeCase {
    const char* name;
    int width;  // 0 x 0: the natural size
    int height;
};

class SvgDrawnInBands : public testing::TestWithParam<SizeCase> {};

// Against the decoder's one-piece picture: a band drawn a row off or a scale off shows as a
// whole edge's difference (above 100), far beyond the faint strokes' drift.
TEST_P(SvgDrawnInBands, MatchTheWholePictureWithinTheDecodersDrift) {
    const SizeCase& size = GetParam();
    WorkerPool helpers(3);
    Surface whole(DrawAlone(_ART, size.width, size.height));
    Surface banded(SvgRasteriser::Draw(_ART, size.width, size.height, &helpers));
    ASSERT_NE(whole.pixels, nullptr);
    ASSERT_NE(banded.pixels, nullptr);
    ASSERT_EQ(banded.pixels->w, whole.pixels->w);
    ASSERT_EQ(banded.pixels->h, whole.pixels->h);
    ASSERT_EQ(banded.pixels->format->format, whole.pixels->format->format);
    const Difference difference = Compare(whole.pixels, banded.pixels);
    EXPECT_LE(difference.seen, 13);
    EXPECT_EQ(difference.transparentAmongTheSame, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SvgDrawnInBands,
                         testing::Values(SizeCase{"Natural", 0, 0}, SizeCase{"OneAndAHalf", 360, 1920},
                                         SizeCase{"Double", 480, 2560},
                                         SizeCase{"NarrowerThanTall", 300, 1900}),
                         [](const auto& sizeCase) { return std::string(sizeCase.param.name); });

TEST(SvgBands, CutAPictureAsTheDecoderSizesIt) {
    struct Case {
        int width, height, expectWidth, expectHeight;
    };
    // Fitted to the narrower side, rounded up: as the decoder itself does.
    for (const Case& c : {Case{0, 0, 240, 1280}, Case{480, 2560, 480, 2560}, Case{300, 1900, 300, 1600},
                          Case{301, 2000, 301, 1606}}) {
        const auto bands = SvgBands::Of(_ART, c.width, c.height);
        ASSERT_TRUE(bands);
        EXPECT_EQ(bands->Width(), c.expectWidth);
        EXPECT_EQ(bands->Height(), c.expectHeight);
    }
}

TEST(SvgBands, LeaveWholeWhatASmallerViewBoxWouldChange) {
    const std::string art = R"~(<rect width="10" height="10" fill="#f00"/></svg>)~";
    struct Case {
        const char* what;
        std::string document;
    };
    const Case cases[] = {
        {"a view box away from the origin",
         R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="5 0 100 100">)~" +
             art},
        {"a view box of another size",
         R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 50 50">)~" + art},
        {"no view box", R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)~" + art},
        {"a size in another unit",
         R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="100mm" viewBox="0 0 100 100">)~" +
             art},
        {"an aspect ratio rule",
         R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100" )"
         R"~(preserveAspectRatio="none">)~" +
             art},
        {"a shape sized in percentages",
         R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)~"
         R"~(<rect width="100%" height="50%" fill="#f00"/></svg>)~"},
        {"a gradient in percentages of the view box",
         R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)~"
         R"~(<linearGradient id="g" y2="100%" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#000"/>)~"
         R"~(</linearGradient><rect width="100" height="100" fill="url(#g)"/></svg>)~"},
        {"a gradient that takes another's units",
         R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)~"
         R"~(<linearGradient id="h" y2="50%" xlink:href="#g"/><rect width="100" height="100" fill="url(#h)"/></svg>)~"},
        {"a percentage in text",
         R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)~"
         R"~(<style>rect { width: 50% }</style>)~" +
             art},
        {"a root that closes itself",
         R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"/>)~"},
        {"no root", "<rect/>"},
    };
    for (const Case& c : cases) EXPECT_FALSE(SvgBands::Of(c.document, 0, 0)) << c.what;
}

TEST(SvgBands, DrawWholeAndExactlyWhatCannotBeCut) {
    // Large enough to be cut, were it not for its view box.
    const std::string document =
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="10 10 600 600">)~"
        R"~(<path d="M0 0 L600 580 L20 600 Z" fill="#2e86c1"/></svg>)~";
    WorkerPool helpers(3);
    Surface whole(DrawAlone(document, 0, 0));
    Surface drawn(SvgRasteriser::Draw(document, 0, 0, &helpers));
    ASSERT_NE(drawn.pixels, nullptr);
    const Difference difference = Compare(whole.pixels, drawn.pixels);
    EXPECT_EQ(difference.seen, 0);
    EXPECT_EQ(difference.transparentAmongTheSame, 0);
}

TEST(SvgBands, ABrokenDocumentFailsAsItWouldWhole) {
    WorkerPool helpers(3);
    const std::string broken =
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="800" viewBox="0 0 800 800">)~";
    Surface alone(DrawAlone(broken, 0, 0));
    Surface drawn(SvgRasteriser::Draw(broken, 0, 0, &helpers));
    EXPECT_EQ(drawn.pixels == nullptr, alone.pixels == nullptr);
}

}  // namespace
}  // namespace Engine
