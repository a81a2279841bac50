#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/data/database/JsonDatabase.h"
#include "framework/data/player/DailyRewardModel.h"
#include "services/DefaultInstance.h"

namespace TarnFramework::Player::DailyReward {

// Decides once per start (LoadConfig) whether a daily reward is due, by the local calendar, and
// tracks the day of the reward run; a record of the record store (the configuration is not
// stored with it). The caller credits the reward and saves the record after LoadConfig and
// Claim.
//
// The rules, by calendar days of local time:
//   - the first start ever rewards, and starts the run and its period;
//   - with a period (TotalDayForReward) of N days, nothing is due from the N-th day after the one
//     the period began on;
//   - without MissOneDayReset any later day rewards;
//   - with it, the next day (exactly one calendar day later) rewards, and a later day starts a
//     new run from that day, with its period, a reward and day index 0;
//   - the same day, or a day before the last one rewarded (a clock set back), changes nothing;
//   - a reward due and not claimed stays due at the next start (which then decides nothing: the
//     start after the claim does).
class DailyReward : public GameDatabase::Data::JSONData::JsonDatabase,
                    public Singleton::DefaultInstance<DailyReward> {
public:
    static constexpr std::string_view ClassName = "DailyReward";

    // Counts the start, takes the configuration at the asset `path` (keeping the current one when
    // there is none) and decides whether a reward is due.
    void LoadConfig(std::string_view path);

    bool HasReward() const { return _hasReward; }
    // 0 when no reward is due.
    float Reward() const;
    std::int32_t DayOfReward() const;
    std::vector<float> RewardsPerDay() const;
    std::int64_t CurrentSession() const { return session; }
    // Takes the due reward (the caller credits it) and moves to the next day of the run, the last
    // repeating. False, changing nothing, when no reward is due.
    bool Claim();

    const DailyRewardModel& Model() const { return _reward; }
    void SetModel(DailyRewardModel model) { _reward = std::move(model); }

    nlohmann::json ToJson() const override;
    // Throws on a field of the wrong type or a date that is no local date.
    void FromJson(const nlohmann::json& json) override;

private:
    bool CheckingUpdateForNewSession();

    std::int64_t _lastOpen = -1;
    std::int64_t _firstOpen = -1;
    std::int32_t _dayOfReward = 0;
    std::int64_t session = 0;
    DailyRewardModel _reward;
    bool _hasReward = false;
};

}  // namespace TarnFramework::Player::DailyReward
