/*
 * Works out daily rewards from two stored local dates, the last rewarded day and the first day of
 * the period. LoadConfig counts the start, swaps in the configuration and, unless a reward is
 * still waiting, lets CheckingUpdateForNewSession decide. Reward and Claim then work on the
 * pending flag and the day index. The JSON methods carry this state, but not the configuration,
 * between runs.
 */
#include "framework/data/player/DailyReward.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/LocalTime.h"
#include "framework/data/player/DailyRewardConfig.h"
#include "framework/data/player/LocalBinaryDate.h"

namespace TarnFramework::Player::DailyReward {

namespace {

using namespace std::chrono;

// The value must be a valid date, as the optional is dereferenced unchecked. Callers rule out
// Never first, and DateField refuses other invalid values on loading.
local_days DayOf(std::int64_t binary) {
    return floor<days>(*LocalBinaryDate::FromBinary(binary));
}

// A missing key gives the fallback, but a key that is present with another type, null included,
// throws. The predicate is passed in because get would convert between number types without
// complaint.
template <class T>
T Field(const nlohmann::json& json, const char* field, bool (nlohmann::json::*is)() const noexcept,
        T fallback) {
    const auto found = json.find(field);
    if (found == json.end()) return fallback;
    if (!((*found).*is)()) throw std::invalid_argument(std::string(field) + " is of the wrong type");
    return found->get<T>();
}

std::int64_t DateField(const nlohmann::json& json, const char* field) {
    const auto value =
        Field<std::int64_t>(json, field, &nlohmann::json::is_number_integer, LocalBinaryDate::Never);
    if (value != LocalBinaryDate::Never && !LocalBinaryDate::FromBinary(value))
        throw std::invalid_argument(std::string(field) + " is no local date");
    return value;
}

}  // namespace

void DailyReward::LoadConfig(std::string_view path) {
    // The count stops at its maximum, since a signed overflow would be undefined.
    if (session < std::numeric_limits<std::int64_t>::max()) ++session;
    if (auto config = DailyRewardConfig::LoadAsset(path)) _reward = std::move(config->RewardData);
    // A reward due at an earlier start and never claimed is still the player's.
    if (!_hasReward) _hasReward = CheckingUpdateForNewSession();
}

bool DailyReward::CheckingUpdateForNewSession() {
    // A period of zero or fewer days turns rewards off before any date is touched.
    if (_reward.TotalDayForReward <= 0) return false;
    // The clock is read once, so the stored date and the day compared cannot fall on either side
    // of midnight.
    const local_seconds now = Engine::LocalTime::Now();
    const std::int64_t nowBinary = LocalBinaryDate::ToBinary(now);
    if (_lastOpen == LocalBinaryDate::Never || _firstOpen == LocalBinaryDate::Never) {
        _lastOpen = _firstOpen = nowBinary;
        return true;
    }
    const local_days today = floor<days>(now);
    const auto sinceLast = (today - DayOf(_lastOpen)).count();
    if (sinceLast <= 0) return false;
    // Tested before the period's end, so a gap of two or more days opens a new period even when
    // the old one has run out.
    if (_reward.MissOneDayReset && sinceLast > 1) {
        _lastOpen = _firstOpen = nowBinary;
        _dayOfReward = 0;
        return true;
    }
    // The period counts calendar days from its first: a period of 3 from 1 March ends with 3 March.
    if ((today - DayOf(_firstOpen)).count() >= _reward.TotalDayForReward) return false;
    // The period's start stays put here; only the last rewarded day moves.
    _lastOpen = nowBinary;
    return true;
}

float DailyReward::Reward() const {
    if (!_hasReward) return 0.0f;
    // The index is capped because a saved day can exceed a list that a newer configuration
    // shortened: day 5 of a three-entry list pays entry 2. An empty list falls back to the flat
    // reward.
    if (_reward.EnableRewardPerDay && !_reward.RewardPerDay.empty())
        return _reward.RewardPerDay[std::min<std::size_t>(static_cast<std::size_t>(_dayOfReward),
                                                          _reward.RewardPerDay.size() - 1)];
    return _reward.Reward;
}

std::int32_t DailyReward::DayOfReward() const {
    return _reward.EnableRewardPerDay ? _dayOfReward : 0;
}

std::vector<float> DailyReward::RewardsPerDay() const {
    if (_reward.EnableRewardPerDay) return _reward.RewardPerDay;
    return {_reward.Reward};
}

// Read Reward before calling this, as it gives 0 once the flag is cleared. With three entries the
// index goes 0, 1, 2 and then stays at 2; with a flat reward it does not move.
bool DailyReward::Claim() {
    if (!_hasReward) return false;
    if (_reward.EnableRewardPerDay && !_reward.RewardPerDay.empty())
        _dayOfReward = std::min(_dayOfReward + 1, static_cast<std::int32_t>(_reward.RewardPerDay.size()) - 1);
    _hasReward = false;
    return true;
}

nlohmann::json DailyReward::ToJson() const {
    return {{"_lastOpen", _lastOpen},
            {"_firstOpen", _firstOpen},
            {"_dayOfReward", _dayOfReward},
            {"session", session},
            {"_hasReward", _hasReward}};
}

void DailyReward::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a daily reward is a JSON object");
    const std::int64_t lastOpen = DateField(json, "_lastOpen");
    const std::int64_t firstOpen = DateField(json, "_firstOpen");
    const auto dayOfReward = Field<std::int32_t>(json, "_dayOfReward", &nlohmann::json::is_number_integer, 0);
    const auto sessions = Field<std::int64_t>(json, "session", &nlohmann::json::is_number_integer, 0);
    const bool hasReward = Field<bool>(json, "_hasReward", &nlohmann::json::is_boolean, false);
    if (dayOfReward < 0 || sessions < 0)
        throw std::invalid_argument("a negative day of reward or session count");
    // Assignment starts only after every field has been read and checked, so a throw leaves the
    // object as it was.
    _lastOpen = lastOpen;
    _firstOpen = firstOpen;
    _dayOfReward = dayOfReward;
    session = sessions;
    _hasReward = hasReward;
}

}  // namespace TarnFramework::Player::DailyReward
