#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {
class KeyValueStore;
}
class GameDataManager;

// A round left open when the game went to the background. A phone may end a game there
// without a word, and the table then never gets to finish its round; so at the focus loss the
// table notes the whole round in the settings store, and a start that still finds the note
// settles the round by standing and tells the player what came of it (once).
//
// The chips on the table are in the saved balance all along (GameDataManager::SetChipsOnTable),
// so the saved balance is always what the player owns and the note only says how the round
// they lie on ends. A note holds the saved balance it was written beside; a start that finds
// another balance saved (the round settled later and the note was not yet forgotten) drops it.
// Forgetting the note reaches the disk before the round is settled: a crash between the two
// leaves the stake with the balance, never a round paid twice.
//
// Older builds noted the bare stake, already taken from the saved balance; a start gives it
// back, first rewriting the note as a gift tied to the balance saved before it, so that a crash
// at any point gives it back once.
class StakeAside {
public:
    static constexpr std::string_view Key = "StakeAside";

    // What came of a noted round at the start: what it held and what its settlement paid back;
    // `Settled` false when the note could not be read and the stake simply stayed the player's.
    struct Outcome {
        std::int64_t Staked = 0;
        std::int64_t Returned = 0;
        bool Settled = false;
    };
    // Rebuilds the round written in `round` and settles it by standing, through the process-wide
    // store; none when the text is no round. The rules lie above this library: the program
    // installs them (RoundNote::Settle).
    using RoundSettler = std::function<std::optional<Outcome>(std::string_view round)>;
    static void SetRoundSettler(RoundSettler settler);

    // Notes `round` (a round's own text) beside the balance `data` has just saved.
    static void KeepRound(Engine::KeyValueStore& settings, const GameDataManager& data,
                          std::string_view round);
    static void Forget(Engine::KeyValueStore& settings);
    // At the first load of the process-wide store: settles a noted round, or gives an old
    // bare stake back. A note that cannot be forgotten on disk stays for a start that can save.
    static void Restore(Engine::KeyValueStore& settings, GameDataManager& data);
    // What came of the round the last Restore settled, once; none after that or when none was.
    static std::optional<Outcome> TakeNotice();
};
