/*
 * Checks SoftwareTriangle against SDL's own software renderer, pixel by pixel. A test picture is
 * drawn as a turned and scaled quad twice from the same background, once through
 * SDL_RenderGeometry into a surface and once by SoftwareTriangle::Draw into a vector, and the two
 * are compared. MatchesSdl must accept both triangles of the quad; the last test gives it corners
 * that it must refuse. Two generated pictures, one with mixed alpha and one with large see-through
 * areas, cover different texel patterns.
 */
#include "engine/render/SoftwareTriangle.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

constexpr int _WIDTH = 160;
constexpr int _HEIGHT = 120;

// A picture with every kind of texel: see-through, opaque and in between, in many colours.
SDL_Surface* MakeTexture(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Traced along the top row: x = 0 gives 0, x = 1 gives 29 and x = 3 gives 255. The
            // see-through test comes first, so it wins where x is also a multiple of 3.
            const std::uint32_t a =
                (x * 37 + y * 11) % 4 == 0 ? 0 : (x % 3 == 0 ? 255 : (x * 29 + y * 53) % 256);
            const std::uint32_t r = (x * 255) / width, g = (y * 255) / height, b = (x * y) % 256;
            // pitch counts bytes and a texel has four, so pitch / 4 is the row's length in texels.
            static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] =
                a << 24 | r << 16 | g << 8 | b;
        }
    return surface;
}

// A disc of rays on nothing, as effects are: whole blocks of texels are see-through.
SDL_Surface* MakeSparseTexture(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float dx = x - width / 2.0f, dy = y - height / 2.0f;
            const float radius = std::sqrt(dx * dx + dy * dy) / (width / 2.0f);
            // atan2 gives -pi to pi; adding 4 keeps the angle positive, as fmod would otherwise
            // return negative remainders. The rays are 0.2 radians wide and start 0.8 apart.
            const bool ray = std::fmod(std::atan2(dy, dx) + 4, 0.8f) < 0.2f;
            // Where the disc is drawn, alpha falls from 255 at the centre through 155 at half the
            // radius to about 55 at the rim, so a drawn texel stays distinct from the 0 around it.
            const std::uint32_t a =
                radius >= 1 || !(ray || radius < 0.3f) ? 0 : 255 - static_cast<int>(radius * 200);
            static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] = a << 24 | 0xffd040u;
        }
    return surface;
}

// What lies below: a gradient, its alpha varying too so that the blend of alpha shows.
void FillBackground(SDL_Surface* target) {
    for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x) {
            const std::uint32_t a = 128 + (x + y) % 128, r = (y * 2) % 256, g = (x * 3) % 256, b = 200;
            static_cast<std::uint32_t*>(target->pixels)[y * target->pitch / 4 + x] =
                a << 24 | r << 16 | g << 8 | b;
        }
}

// Copies row by row because a surface's rows may be longer than its width. The result is packed,
// with pixel (x, y) at y * w + x, which the _WIDTH row length of the target below relies on.
std::vector<std::uint32_t> PixelsOf(SDL_Surface* surface) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * surface->w],
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    return pixels;
}

struct Case {
    const char* name;
    float degrees;
    float scale;    // of the texture's size on the target; negative mirrors it
    SDL_FPoint at;  // the quad's centre on the target
    SDL_Color tint;
    bool blend;
    SDL_Rect clip;  // empty: the whole target
};

// Draws the case's turned quad with SDL's software renderer and with SoftwareTriangle, from the
// same background, corners and texture: every byte must match.
TEST(SoftwareTriangle, DrawsTheSamePixelsAsSdlsSoftwareRenderer) {
    const Case cases[] = {
        {"slightly turned", 3.5f, 1.0f, {80.3f, 60.7f}, {255, 255, 255, 255}, true, {}},
        {"eighth turn, faded", 45, 1.2f, {79.5f, 59.5f}, {255, 255, 255, 128}, true, {}},
        {"tinted and faded", 33, 0.8f, {70.1f, 66.9f}, {255, 128, 64, 200}, true, {}},
        {"copied, not blended", 137, 0.9f, {85, 55}, {255, 255, 255, 255}, false, {}},
        {"copied with a tint", 211, 1.1f, {75.25f, 61.75f}, {100, 200, 255, 90}, false, {}},
        {"enlarged", 300.5f, 2.7f, {80, 60}, {255, 255, 255, 255}, true, {}},
        {"shrunk", 71, 0.3f, {30.6f, 90.2f}, {255, 255, 255, 255}, true, {}},
        {"mirrored", 20, -1.0f, {80, 60}, {255, 255, 255, 230}, true, {}},
        {"past the target's edges", 15, 1.5f, {5.5f, 110.2f}, {255, 255, 255, 255}, true, {}},
        {"clipped", 62, 1.3f, {80, 60}, {255, 255, 255, 255}, true, {50, 20, 47, 61}},
    };
    SDL_Surface* pictures[2] = {MakeTexture(64, 48), MakeSparseTexture(100, 100)};
    for (SDL_Surface* picture : pictures)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(picture == pictures[0] ? "every kind of texel" : "see-through blocks");
            SDL_Surface* expected =
                SDL_CreateRGBSurfaceWithFormat(0, _WIDTH, _HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
            FillBackground(expected);
            // Taken before SDL draws, so both drawings start from the same pixels.
            std::vector<std::uint32_t> actual = PixelsOf(expected);

            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
            ASSERT_NE(sdl, nullptr);
            SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture);
            SDL_SetTextureBlendMode(texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            const bool clipped = c.clip.w > 0;
            if (clipped) SDL_RenderSetClipRect(sdl, &c.clip);
            // Corners in the renderer's order: top left, top right, bottom left, bottom right.
            const float radians = c.degrees * 3.14159265f / 180;
            // The scale is folded into the sine and cosine, so the corner formula below turns and
            // sizes in one step. At 45 degrees and 1.2 both are about 0.85.
            const float cosine = std::cos(radians) * c.scale, sine = std::sin(radians) * c.scale;
            const float halfW = picture->w / 2.0f, halfH = picture->h / 2.0f;
            SDL_Vertex quad[4];
            const float corner[4][2] = {{-halfW, -halfH}, {halfW, -halfH}, {-halfW, halfH}, {halfW, halfH}};
            const float texel[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
            for (int i = 0; i < 4; ++i)
                quad[i] = {{c.at.x + cosine * corner[i][0] - sine * corner[i][1],
                            c.at.y + sine * corner[i][0] + cosine * corner[i][1]},
                           c.tint,
                           {texel[i][0], texel[i][1]}};
            // Two triangles sharing the diagonal from corner 1 to corner 2. The loop over
            // SoftwareTriangle::Draw uses the same split and corner order.
            const int indices[6] = {0, 1, 2, 1, 3, 2};
            ASSERT_EQ(SDL_RenderGeometry(sdl, texture, quad, 4, indices, 6), 0);
            // SDL may hold drawing commands back; without the flush the surface could be read
            // before the quad is on it.
            SDL_RenderFlush(sdl);

            SoftwareTriangle::Corner corners[4];
            // Cuts positions to whole pixels and scales texture coordinates from 0..1 to texels: a
            // position of 80.3 would become 80, and 1 on the 64 wide picture becomes 64, one past
            // its last column.
            for (int i = 0; i < 4; ++i)
                corners[i] = {static_cast<int>(quad[i].position.x), static_cast<int>(quad[i].position.y),
                              static_cast<int>(quad[i].tex_coord.x * static_cast<float>(picture->w)),
                              static_cast<int>(quad[i].tex_coord.y * static_cast<float>(picture->h))};
            const auto* pixels = static_cast<const std::uint32_t*>(picture->pixels);
            // texels keeps a pointer to this vector, so it must live until both triangles are
            // drawn.
            const std::vector<std::uint8_t> seen =
                SoftwareTriangle::Seen(pixels, picture->pitch / 4, picture->w, picture->h);
            const SoftwareTriangle::Texture texels{pixels, picture->pitch / 4, picture->w, picture->h, &seen};
            const SoftwareTriangle::Target target{actual.data(), _WIDTH, 0, 0};
            const SoftwareTriangle::Clip clip =
                clipped ? SoftwareTriangle::Clip{c.clip.x, c.clip.y, c.clip.w, c.clip.h}
                        : SoftwareTriangle::Clip{0, 0, _WIDTH, _HEIGHT};
            for (const auto& t : {std::array{0, 1, 2}, std::array{1, 3, 2}}) {
                EXPECT_TRUE(SoftwareTriangle::MatchesSdl(corners[t[0]], corners[t[1]], corners[t[2]]));
                SoftwareTriangle::Draw(texels, corners[t[0]], corners[t[1]], corners[t[2]],
                                       {c.tint.r, c.tint.g, c.tint.b, c.tint.a}, c.blend, target, clip);
            }

            const std::vector<std::uint32_t> drawn = PixelsOf(expected);
            int differing = 0;
            int changed = 0;
            // Paints over SDL's drawing to get the reference for changed, which is why the drawing
            // is copied out first.
            FillBackground(expected);
            const std::vector<std::uint32_t> background = PixelsOf(expected);
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                differing += drawn[i] != actual[i];
                changed += drawn[i] != background[i];
            }
            EXPECT_EQ(differing, 0) << "pixels unlike SDL's";
            EXPECT_GT(changed, 100) << "the case draws next to nothing, so it shows nothing";
            SDL_DestroyTexture(texture);
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(expected);
        }
    for (SDL_Surface* picture : pictures) SDL_FreeSurface(picture);
}

TEST(SoftwareTriangle, DeclinesWhereSdlsArithmeticWouldOverflow) {
    // near and far differ in one number, the second corner's x of 4000 or 9000. The third corner's
    // texel is 0 in both, so the refusal of far comes from the positions and not from the texel
    // product tested below.
    const SoftwareTriangle::Corner near[3] = {{0, 0, 1000, 1000}, {4000, 100, 1000, 0}, {50, 3000, 0, 0}};
    EXPECT_TRUE(SoftwareTriangle::MatchesSdl(near[0], near[1], near[2]));
    const SoftwareTriangle::Corner far[3] = {{0, 0, 1000, 1000}, {9000, 100, 1000, 0}, {50, 3000, 0, 0}};
    EXPECT_FALSE(SoftwareTriangle::MatchesSdl(far[0], far[1], far[2]));
    // The third corner's texel times the area (four times the pixels of its parallelogram).
    const SoftwareTriangle::Corner wide[3] = {{0, 0, 0, 0}, {4000, 0, 0, 0}, {0, 3000, 4000, 4000}};
    // The parallelogram has 4000 * 3000 = 12,000,000 pixels, four times that is 48,000,000, and
    // times the texel 4000 it is 192,000,000,000, far beyond a 32-bit int's 2,147,483,647.
    EXPECT_FALSE(SoftwareTriangle::MatchesSdl(wide[0], wide[1], wide[2]));
}

}  // namespace
}  // namespace Engine
