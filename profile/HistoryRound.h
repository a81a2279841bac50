#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// One round as the player looks back at it.
struct HistoryRound {
    std::int64_t Time = 0;             // seconds since 1970, UTC, as the round ended
    std::string Table;                 // "Quick play", "Table 5.000", "Level 3"
    std::vector<std::string> Hands;    // the player's cards, one text per hand
    std::string Dealer;                // the dealer's cards
    std::vector<std::string> Actions;  // the player's decisions in order: "Hit", "Stand", ...
    std::int64_t Staked = 0;           // every chip staked on the main game
    std::int64_t Returned = 0;         // every chip it paid back

    std::int64_t Net() const { return Returned - Staked; }
    bool operator==(const HistoryRound&) const = default;

    nlohmann::ordered_json ToJson() const;
    // Throws std::exception on a round the game never writes.
    static HistoryRound FromJson(const nlohmann::json& json);
};
