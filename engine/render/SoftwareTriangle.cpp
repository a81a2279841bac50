#include "engine/render/SoftwareTriangle.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace Engine {

namespace {
// SDL keeps triangle corners in half pixels, so that a pixel's centre is a whole number.
struct Fixed {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

std::int64_t Cross(Fixed a, Fixed b, std::int64_t cx, std::int64_t cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// The edge from a to b owns the pixel centres that lie on it when it is a top or a left edge.
bool IsTopLeft(Fixed a, Fixed b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}
std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return -FloorDiv(-n, d);
}

// n / area rounded down, stepped by a constant without dividing again.
class Stepper {
public:
    // The constant, split as area * quotient + rest, rest in [0, area).
    struct Step {
        Step(std::int64_t step, std::int64_t area)
            : quotient(FloorDiv(step, area)), rest(step - quotient * area) {}
        std::int64_t quotient;
        std::int64_t rest;
    };
    Stepper(std::int64_t start, const Step& step, std::int64_t area)
        : _quotient(FloorDiv(start, area)), _rest(start - _quotient * area), _step(step), _area(area) {}
    int Value() const { return static_cast<int>(_quotient); }
    void Next() {
        _quotient += _step.quotient;
        _rest += _step.rest;
        if (_rest >= _area) {
            _rest -= _area;
            ++_quotient;
        }
    }

private:
    std::int64_t _quotient;
    std::int64_t _rest;
    const Step& _step;
    std::int64_t _area;
};

// An edge's function along a row: inside where value + step * k + bias >= 0.
struct Edge {
    std::int64_t value = 0;
    std::int64_t step = 0;
    std::int64_t bias = 0;
    // Narrows [first, last] to the k where this edge's side holds.
    void Narrow(std::int64_t& first, std::int64_t& last) const {
        if (step > 0) {
            first = std::max(first, CeilDiv(-bias - value, step));
        } else if (step < 0) {
            last = std::min(last, FloorDiv(value + bias, -step));
        } else if (value + bias < 0) {
            last = first - 1;
        }
    }
};
}  // namespace

SoftwareTriangle::Clip SoftwareTriangle::Bounds(const Corner& c0, const Corner& c1, const Corner& c2) {
    const int minX = std::min({c0.x, c1.x, c2.x});
    const int minY = std::min({c0.y, c1.y, c2.y});
    return {minX, minY, std::max({c0.x, c1.x, c2.x}) - minX, std::max({c0.y, c1.y, c2.y}) - minY};
}

bool SoftwareTriangle::MatchesSdl(const Corner& c0, const Corner& c1, const Corner& c2) {
    constexpr int reach = 8000;  // in pixels: the edge functions stay within 31 bits
    for (const Corner* corner : {&c0, &c1, &c2})
        if (std::abs(corner->x) > reach || std::abs(corner->y) > reach) return false;
    const Fixed d0{std::int64_t{c0.x} * 2, std::int64_t{c0.y} * 2};
    const Fixed d1{std::int64_t{c1.x} * 2, std::int64_t{c1.y} * 2};
    const std::int64_t area = std::abs(Cross(d0, d1, std::int64_t{c2.x} * 2, std::int64_t{c2.y} * 2));
    // SDL multiplies the third corner's texel by the area in 32 bits.
    return std::max(std::abs(c2.u), std::abs(c2.v)) * area <= 0x7fffffff;
}

std::vector<std::uint8_t> SoftwareTriangle::Seen(const std::uint32_t* texels, int pitch, int width,
                                                 int height) {
    const int across = (width + SeenBlock - 1) / SeenBlock;
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(across) * ((height + SeenBlock - 1) / SeenBlock),
                                   0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (texels[static_cast<std::ptrdiff_t>(y) * pitch + x] >> 24)
                seen[static_cast<std::size_t>(y / SeenBlock) * across + x / SeenBlock] = 1;
    return seen;
}

void SoftwareTriangle::Draw(const Texture& texture, Corner c0, Corner c1, Corner c2, Tint tint, bool blend,
                            const Target& target, const Clip& clip) {
    const Fixed d0{std::int64_t{c0.x} * 2, std::int64_t{c0.y} * 2};
    const Fixed d1{std::int64_t{c1.x} * 2, std::int64_t{c1.y} * 2};
    const Fixed d2{std::int64_t{c2.x} * 2, std::int64_t{c2.y} * 2};
    std::int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;

    // SDL's texel coordinates reach the largest corner's value, one past the last texel it
    // samples: it moves those corners in by one.
    Corner* corners[3] = {&c0, &c1, &c2};
    const int maxU = std::max({c0.u, c1.u, c2.u});
    const int maxV = std::max({c0.v, c1.v, c2.v});
    const bool wide = maxU > std::min({c0.u, c1.u, c2.u});
    const bool tall = maxV > std::min({c0.v, c1.v, c2.v});
    for (Corner* corner : corners) {
        if (wide && corner->u == maxU) --corner->u;
        if (tall && corner->v == maxV) --corner->v;
    }

    const Clip box = Bounds(c0, c1, c2);
    const int left = std::max(box.x, clip.x);
    const int top = std::max(box.y, clip.y);
    const int right = std::min(box.x + box.w, clip.x + clip.w);
    const int bottom = std::min(box.y + box.h, clip.y + clip.h);
    if (right <= left || bottom <= top) return;

    const bool clockwise = area > 0;
    area = std::abs(area);
    const std::int64_t sign = clockwise ? 1 : -1;
    // Along a row (x + 1) and down a column (y + 1), in the edge functions' units.
    const std::int64_t stepX[3] = {sign * (d1.y - d2.y) * 2, sign * (d2.y - d0.y) * 2,
                                   sign * (d0.y - d1.y) * 2};
    const std::int64_t stepY[3] = {sign * (d2.x - d1.x) * 2, sign * (d0.x - d2.x) * 2,
                                   sign * (d1.x - d0.x) * 2};
    const std::int64_t px = std::int64_t{left} * 2 + 1;
    const std::int64_t py = std::int64_t{top} * 2 + 1;
    std::int64_t row[3] = {sign * Cross(d1, d2, px, py), sign * Cross(d2, d0, px, py),
                           sign * Cross(d0, d1, px, py)};
    const std::int64_t bias[3] = {IsTopLeft(d1, d2, clockwise) ? 0 : -1,
                                  IsTopLeft(d2, d0, clockwise) ? 0 : -1,
                                  IsTopLeft(d0, d1, clockwise) ? 0 : -1};

    // texel = (w0 * (s0 - s2) + w1 * (s1 - s2) + s2 * area) / area, w the edge functions.
    const std::int64_t u0 = c0.u - c2.u, u1 = c1.u - c2.u, v0 = c0.v - c2.v, v1 = c1.v - c2.v;
    const std::int64_t uBase = std::int64_t{c2.u} * area;
    const std::int64_t vBase = std::int64_t{c2.v} * area;
    const std::int64_t uStep = stepX[0] * u0 + stepX[1] * u1;
    const std::int64_t vStep = stepX[0] * v0 + stepX[1] * v1;

    const bool modulateColor = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool modulateAlpha = tint.a != 255;
    const std::uint32_t tintR = tint.r, tintG = tint.g, tintB = tint.b, tintA = tint.a;

    auto shade = [&](std::uint32_t* out, std::uint32_t texel) {
        std::uint32_t a = texel >> 24;
        std::uint32_t r = (texel >> 16) & 0xff;
        std::uint32_t g = (texel >> 8) & 0xff;
        std::uint32_t b = texel & 0xff;
        if (modulateColor) {
            r = r * tintR / 255;
            g = g * tintG / 255;
            b = b * tintB / 255;
        }
        if (modulateAlpha) a = a * tintA / 255;
        if (blend) {
            // See-through texels leave the pixel as it was, opaque ones replace it.
            if (a == 0) return;
            if (a < 255) {
                r = r * a / 255;
                g = g * a / 255;
                b = b * a / 255;
                const std::uint32_t pixel = *out;
                const std::uint32_t keep = 255 - a;
                r += keep * ((pixel >> 16) & 0xff) / 255;
                g += keep * ((pixel >> 8) & 0xff) / 255;
                b += keep * (pixel & 0xff) / 255;
                a += keep * (pixel >> 24) / 255;
            }
        }
        *out = (a << 24) | (r << 16) | (g << 8) | b;
    };

    // Square tiles of the target, one after the other: a turned row of pixels would read each
    // texel from another row of the texture, a fresh cache line a pixel. Every pixel is drawn on
    // its own, so the order changes nothing.
    constexpr int tile = 16;
    const std::int64_t width = right - left;
    const Stepper::Step uNext(uStep, area);
    const Stepper::Step vNext(vStep, area);
    for (int bandTop = top; bandTop < bottom; bandTop += tile) {
        const int rows = std::min(tile, bottom - bandTop);
        std::int64_t first[tile];
        std::int64_t last[tile];
        std::int64_t w0Row[tile];
        std::int64_t w1Row[tile];
        std::int64_t bandFirst = width;
        std::int64_t bandLast = -1;
        for (int j = 0; j < rows; ++j) {
            first[j] = 0;
            last[j] = width - 1;
            for (int i = 0; i < 3; ++i) Edge{row[i], stepX[i], bias[i]}.Narrow(first[j], last[j]);
            w0Row[j] = row[0];
            w1Row[j] = row[1];
            if (first[j] <= last[j]) {
                bandFirst = std::min(bandFirst, first[j]);
                bandLast = std::max(bandLast, last[j]);
            }
            for (int i = 0; i < 3; ++i) row[i] += stepY[i];
        }
        // A blended tile whose texels are all see-through leaves its pixels as they are. Texels
        // follow the pixels linearly, so the tile's corners bound the texels it reads.
        auto shows = [&](std::int64_t tileFirst) {
            constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
            std::int64_t lowU = most, highU = -most, lowV = most, highV = -most;
            for (int j : {0, rows - 1})
                for (std::int64_t k : {tileFirst, tileFirst + tile - 1}) {
                    const std::int64_t w0 = w0Row[j] + stepX[0] * k;
                    const std::int64_t w1 = w1Row[j] + stepX[1] * k;
                    const std::int64_t u = FloorDiv(w0 * u0 + w1 * u1 + uBase, area);
                    const std::int64_t v = FloorDiv(w0 * v0 + w1 * v1 + vBase, area);
                    lowU = std::min(lowU, u);
                    highU = std::max(highU, u);
                    lowV = std::min(lowV, v);
                    highV = std::max(highV, v);
                }
            const std::int64_t across = (texture.width + SeenBlock - 1) / SeenBlock;
            const std::int64_t down = (texture.height + SeenBlock - 1) / SeenBlock;
            for (std::int64_t by = std::max<std::int64_t>(0, lowV / SeenBlock);
                 by <= std::min(down - 1, highV / SeenBlock); ++by)
                for (std::int64_t bx = std::max<std::int64_t>(0, lowU / SeenBlock);
                     bx <= std::min(across - 1, highU / SeenBlock); ++bx)
                    if ((*texture.seen)[static_cast<std::size_t>(by * across + bx)]) return true;
            return false;
        };
        for (std::int64_t tileFirst = bandFirst; tileFirst <= bandLast; tileFirst += tile) {
            if (blend && texture.seen && !shows(tileFirst)) continue;
            for (int j = 0; j < rows; ++j) {
                const std::int64_t from = std::max(first[j], tileFirst);
                const std::int64_t to = std::min(last[j], tileFirst + tile - 1);
                if (from > to) continue;
                const std::int64_t w0 = w0Row[j] + stepX[0] * from;
                const std::int64_t w1 = w1Row[j] + stepX[1] * from;
                Stepper u(w0 * u0 + w1 * u1 + uBase, uNext, area);
                Stepper v(w0 * v0 + w1 * v1 + vBase, vNext, area);
                std::uint32_t* out = target.pixels +
                                     static_cast<std::ptrdiff_t>(bandTop + j - target.top) * target.pitch +
                                     (left - target.left) + from;
                for (std::int64_t k = from; k <= to; ++k, ++out, u.Next(), v.Next())
                    shade(out,
                          texture.texels[static_cast<std::ptrdiff_t>(v.Value()) * texture.pitch + u.Value()]);
            }
        }
    }
}

}  // namespace Engine
