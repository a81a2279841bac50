#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class GameController;

// A round in progress written as one line of text, and read back into a controller: the shoe
// in its order, every hand with its cards and flags, the pots, the bets, the target outcome,
// the insurance answer and the hand in play. What the table notes when the game goes to the
// background, so that a start after the game was ended there can finish the round.
class RoundNote {
public:
    struct Outcome {
        std::int64_t Staked = 0;    // chips the round held when it was noted
        std::int64_t Returned = 0;  // chips its settlement paid back
    };

    // The round `controller` has open now. Completes the shoe's pending shuffle, so that the
    // order written is the one the rest of the round draws from.
    static std::string Write(GameController& controller);
    // Rebuilds the round written in `text` in `controller`, whose round must not be open; false
    // (the controller then holds no round) when the text is no round this game wrote.
    static bool Read(std::string_view text, GameController& controller);
    // Rebuilds the round in a controller of the process-wide store, takes its stake from the
    // balance as the table did, and stands every open hand: the round settles by the rules,
    // paying, recording its statistics and saving. None when the text is no round, or a round
    // holding more than the balance it was saved in.
    static std::optional<Outcome> Settle(std::string_view text);
    // Makes the process-wide store's first load settle a noted round with `Settle`.
    static void Install();
};
