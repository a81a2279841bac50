#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/SaveDailyReward.h"
#include "services/DefaultInstance.h"
#include "services/ScopedInstanceOverride.h"

namespace Engine {
class DataFolder;
}

// The run of daily visits: which day of the run the player is on and whether that day's
// reward is still to be taken, kept in "/DailyRewardData.dat". The calendar moves on in
// `Check`; `GetReward` hands out the day's chips once. Crediting them is the caller's job.
//
// A record that cannot be used (a damaged file, or a `StartDay` this code did not write) is
// kept aside and logged, and the backup is used, or else a fresh run, saved at once.
//
// `GetInstance()` is the calling thread's checker (see ScopedCheckDailyReward), the
// process-wide one otherwise. Main thread only.
class CheckDailyReward : public TarnFramework::Singleton::DefaultInstance<CheckDailyReward> {
public:
    static CheckDailyReward& GetInstance() { return Default(); }

    // Saves in the calling thread's current data folder, chosen at `Load`.
    CheckDailyReward();
    // Saves in `folder`: a checker for a test.
    explicit CheckDailyReward(std::shared_ptr<Engine::DataFolder> folder);
    ~CheckDailyReward() override;
    CheckDailyReward(const CheckDailyReward&) = delete;
    CheckDailyReward& operator=(const CheckDailyReward&) = delete;

    // Once per instance: the reward list from the daily reward setting, then the record (a
    // first one is created and saved when there is none).
    void Load();
    bool IsLoaded() const { return _initialized; }

    // None when the file is missing or holds no usable record.
    std::optional<SaveDailyReward> LoadData();
    // A new run starting now: day 0, its reward available.
    void UpdateFirstPlay();
    // Whether the record reached its file; on failure it stays in memory.
    bool SaveData();
    std::string GetSavePath() const;

    // Moves the run on by the whole days since `StartDay`: the next day of the run after
    // exactly one, a fresh run after two or more. A clock earlier than `StartDay` changes
    // nothing: a reward becomes due only on a later day than any the run has seen.
    void Check();
    // The current day's chips while they are still to be taken; -1 when there is nothing to
    // give (already taken, no record, or no rewards configured).
    std::int64_t DueReward() const;
    // `DueReward`, marked as taken and saved at once. Crediting it is the caller's: see
    // DailyRewardClaim, which does both so that a kill between them loses nothing.
    std::int64_t GetReward();

    const std::optional<SaveDailyReward>& Record() const { return _saveDailyReward; }
    // Chips by day of the run, first day first.
    const std::vector<std::int64_t>& Rewards() const { return _listReward; }

private:
    Engine::DataFolder& Folder();

    std::optional<SaveDailyReward> _saveDailyReward;
    std::vector<std::int64_t> _listReward;  // chips, by day of the run
    bool _initialized = false;
    std::shared_ptr<Engine::DataFolder> _folder;
    std::vector<std::uint8_t> _buffer;  // reused by every save and load
};

// Makes `CheckDailyReward::GetInstance()` return a given checker on the calling thread while it lives.
using ScopedCheckDailyReward = TarnFramework::Singleton::ScopedInstanceOverride<CheckDailyReward>;
