#include "engine/render/FrameSignature.h"

#include <bit>

#include "engine/render/Sprite.h"

namespace Engine {

namespace {
// Each call starts with its own tag, so that the same numbers handed to another call differ.
enum class Call : std::uint64_t { Begin = 1, Opacity, Sprite, Text, PushClip, PopClip };
constexpr std::uint64_t _OFFSET = 14695981039346656037ull;
constexpr std::uint64_t _PRIME = 1099511628211ull;
}  // namespace

void FrameSignature::Mix(std::uint64_t value) {
    // FNV-1a over the value's eight bytes: cheap, and any one changed byte changes the result.
    for (int shift = 0; shift < 64; shift += 8) {
        _hash ^= (value >> shift) & 0xff;
        _hash *= _PRIME;
    }
}

void FrameSignature::Mix(float value) {
    Mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void FrameSignature::Mix(const Placement& placement) {
    for (float v :
         {placement.rect.x, placement.rect.y, placement.rect.width, placement.rect.height, placement.origin.x,
          placement.origin.y, placement.axisX.x, placement.axisX.y, placement.axisY.x, placement.axisY.y})
        Mix(v);
}

void FrameSignature::Mix(Color color) {
    for (float v : {color.r, color.g, color.b, color.a}) Mix(v);
}

void FrameSignature::Begin(int screenWidth, int screenHeight) {
    _hash = _OFFSET;
    Mix(static_cast<std::uint64_t>(Call::Begin));
    Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(screenWidth)) << 32 |
        static_cast<std::uint32_t>(screenHeight));
}

void FrameSignature::SetOpacity(float alpha) {
    Mix(static_cast<std::uint64_t>(Call::Opacity));
    Mix(alpha);
}

void FrameSignature::DrawSprite(const Placement& placement, const Sprite* sprite, Color color,
                                SpriteBorder border) {
    Mix(static_cast<std::uint64_t>(Call::Sprite));
    Mix(placement);
    // The id, not the address: a new sprite may come to live where a freed one was.
    Mix(sprite ? sprite->Id() : 0);
    Mix(color);
    for (float v : {border.left, border.bottom, border.right, border.top}) Mix(v);
}

void FrameSignature::DrawText(const Placement& placement, std::string_view text, const TextStyle& style,
                              Color color) {
    Mix(static_cast<std::uint64_t>(Call::Text));
    Mix(placement);
    Mix(static_cast<std::uint64_t>(text.size()));
    for (char c : text) {
        _hash ^= static_cast<unsigned char>(c);
        _hash *= _PRIME;
    }
    Mix(style.fontSize);
    Mix(style.lineSpacing);
    Mix(static_cast<std::uint64_t>(style.bold) | static_cast<std::uint64_t>(style.wrap) << 1 |
        static_cast<std::uint64_t>(style.horizontal) << 2 | static_cast<std::uint64_t>(style.vertical) << 4);
    Mix(color);
}

bool FrameSignature::PushClip(const Placement& placement) {
    Mix(static_cast<std::uint64_t>(Call::PushClip));
    Mix(placement);
    // What an empty clip leaves out shows up as a different placement; all is walked either way.
    return true;
}

void FrameSignature::PopClip() {
    Mix(static_cast<std::uint64_t>(Call::PopClip));
}

}  // namespace Engine
