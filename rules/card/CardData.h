#pragma once

#include <cstdint>
#include <string>

// One playing card. A card object lives as long as its shoe and moves between the shoe and
// the hands by pointer; it is never copied, so every command that refers to it sees its
// current face-down flag.
class CardData {
public:
    enum class Rank : std::int32_t { A = 0, N_2, N_3, N_4, N_5, N_6, N_7, N_8, N_9, N_10, J, Q, K };
    enum class Suit : std::int32_t { Heart = 0, Diamond, Club, Spade };

    static constexpr int _RANK_COUNT = 13;
    static constexpr int _SUIT_COUNT = 4;

    CardData(Rank rank, Suit suit)
        : _rankCard(rank),
          _suitCard(suit),
          _value(static_cast<std::int8_t>(GetScoreWithRank(static_cast<int>(rank)))) {}
    CardData(const CardData&) = delete;
    CardData& operator=(const CardData&) = delete;

    Rank RankCard() const { return _rankCard; }
    Suit SuitCard() const { return _suitCard; }
    // The card's point value: ace 1, two to ten face value, court cards 10.
    int Value() const { return _value; }

    // "A Heart", "10 Spade", "Q Club".
    std::string ToString() const;

    static std::string ConvertRank(int rank);
    static std::string ConvertSuit(int suit);
    // The point value of a rank index; 0 for an index outside A..K.
    static constexpr int GetScoreWithRank(int rank) {
        if (rank < 0 || rank >= _RANK_COUNT) return 0;
        return rank >= 9 ? 10 : rank + 1;
    }

    bool IsClose = false;

private:
    Rank _rankCard;
    Suit _suitCard;
    std::int8_t _value;  // kept beside the rank: the dealing logic compares it for every card of the shoe
};
