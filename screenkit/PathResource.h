/*
 * Holds the sprite paths that serve twice: ResourceManager hands each one to the engine to load,
 * then caches the sprite under the same text. GetSprite looks up that exact text, so callers
 * should pass these constants rather than spell a path again. A path added here is cached only
 * once LoadCard or LoadCell takes it in, by name or through Numbers; until then GetSprite returns
 * none for it.
 */
#pragma once

namespace Constant {

// Resource paths of the card and level-map sprites that ResourceManager caches.
struct PathResource {
    static constexpr const char* SpadeSuit = "MainGame/Card/Spade";
    static constexpr const char* HeartSuit = "MainGame/Card/Heart";
    static constexpr const char* DiamondSuit = "MainGame/Card/Diamond";
    static constexpr const char* ClubSuit = "MainGame/Card/Club";
    // The court pictures differ by colour and not by suit, so hearts and diamonds share the red
    // king.
    static constexpr const char* KingRedImage = "MainGame/Card/K_Red";
    static constexpr const char* QueenRedImage = "MainGame/Card/Q_Red";
    static constexpr const char* JackRedImage = "MainGame/Card/J_Red";
    static constexpr const char* KingBlackImage = "MainGame/Card/K_Black";
    static constexpr const char* QueenBlackImage = "MainGame/Card/Q_Black";
    static constexpr const char* JackBlackImage = "MainGame/Card/J_Black";
    // The rank glyphs carry no colour in their paths. LoadCard takes them through Numbers, so a
    // glyph left out of that array is not cached. The index is one less than the pip number:
    // Numbers[9] is Number_10.
    static constexpr const char* Number_A = "MainGame/Card/Number/Card_A";
    static constexpr const char* Number_2 = "MainGame/Card/Number/Card_2";
    static constexpr const char* Number_3 = "MainGame/Card/Number/Card_3";
    static constexpr const char* Number_4 = "MainGame/Card/Number/Card_4";
    static constexpr const char* Number_5 = "MainGame/Card/Number/Card_5";
    static constexpr const char* Number_6 = "MainGame/Card/Number/Card_6";
    static constexpr const char* Number_7 = "MainGame/Card/Number/Card_7";
    static constexpr const char* Number_8 = "MainGame/Card/Number/Card_8";
    static constexpr const char* Number_9 = "MainGame/Card/Number/Card_9";
    static constexpr const char* Number_10 = "MainGame/Card/Number/Card_10";
    static constexpr const char* Number_J = "MainGame/Card/Number/Card_J";
    static constexpr const char* Number_Q = "MainGame/Card/Number/Card_Q";
    static constexpr const char* Number_K = "MainGame/Card/Number/Card_K";
    // LoadCell takes these three; they share one cache with the card sprites.
    static constexpr const char* CellLock = "Level/level_lock";
    static constexpr const char* CellCurrent = "Level/level_current";
    static constexpr const char* CellPass = "Level/level_passed";

    // The rank glyphs in rank order (A = 0 ... K = 12), for lookups by rank index.
    static constexpr const char* Numbers[13] = {Number_A, Number_2, Number_3, Number_4, Number_5,
                                                Number_6, Number_7, Number_8, Number_9, Number_10,
                                                Number_J, Number_Q, Number_K};
};

}  // namespace Constant
