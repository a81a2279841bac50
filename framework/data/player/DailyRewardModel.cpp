/*
 * Turns parsed JSON into a checked DailyRewardModel: each field present is type-tested before it
 * is copied in, absent ones keep the struct's defaults, and a failed check throws, so the caller
 * never gets a half-filled model.
 */
#include "framework/data/player/DailyRewardModel.h"

#include <stdexcept>
#include <string>

namespace TarnFramework::Player::DailyReward {

namespace {

// The type test comes as a member pointer because get<T> alone converts between kinds of number
// and would let a fraction pass as an integer. A field that is present but null fails the test and
// throws.
template <class T>
void ReadField(const nlohmann::json& json, const char* field, bool (nlohmann::json::*is)() const noexcept,
               T& value) {
    const auto found = json.find(field);
    if (found == json.end()) return;
    if (!((*found).*is)()) throw std::invalid_argument(std::string(field) + " is of the wrong type");
    value = found->get<T>();
}

}  // namespace

DailyRewardModel DailyRewardModel::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("RewardData is not an object");
    DailyRewardModel model;
    ReadField(json, "TotalDayForReward", &nlohmann::json::is_number_integer, model.TotalDayForReward);
    ReadField(json, "MissOneDayReset", &nlohmann::json::is_boolean, model.MissOneDayReset);
    ReadField(json, "Reward", &nlohmann::json::is_number, model.Reward);
    ReadField(json, "EnableRewardPerDay", &nlohmann::json::is_boolean, model.EnableRewardPerDay);
    if (const auto list = json.find("RewardPerDay"); list != json.end()) {
        if (!list->is_array()) throw std::invalid_argument("RewardPerDay is not a list");
        for (const auto& reward : *list) {
            if (!reward.is_number()) throw std::invalid_argument("RewardPerDay holds something not a number");
            model.RewardPerDay.push_back(reward.get<float>());
        }
    }
    // Zero passes; -1 throws although its type is right.
    if (model.TotalDayForReward < 0) throw std::invalid_argument("TotalDayForReward is negative");
    return model;
}

}  // namespace TarnFramework::Player::DailyReward
