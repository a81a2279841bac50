/*
 * Converts a played round to JSON and back under the same seven keys, so a key changed on one side
 * must be changed on the other. Writing keeps the keys in the order given.
 */
#include "profile/HistoryRound.h"

#include <stdexcept>

nlohmann::ordered_json HistoryRound::ToJson() const {
    return {{"Time", Time},       {"Table", Table},   {"Hands", Hands},      {"Dealer", Dealer},
            {"Actions", Actions}, {"Staked", Staked}, {"Returned", Returned}};
}

HistoryRound HistoryRound::FromJson(const nlohmann::json& json) {
    HistoryRound round;
    // A missing key or a value of the wrong type throws here, so no partly filled round is
    // returned.
    round.Time = json.at("Time").get<std::int64_t>();
    round.Table = json.at("Table").get<std::string>();
    round.Hands = json.at("Hands").get<std::vector<std::string>>();
    round.Dealer = json.at("Dealer").get<std::string>();
    round.Actions = json.at("Actions").get<std::vector<std::string>>();
    round.Staked = json.at("Staked").get<std::int64_t>();
    round.Returned = json.at("Returned").get<std::int64_t>();
    if (round.Staked < 0 || round.Returned < 0) throw std::runtime_error("a round with a negative amount");
    return round;
}
