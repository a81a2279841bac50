#include "profile/CheckDailyReward.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFile.h"
#include "profile/DailyRewardSetting.h"

namespace {
constexpr std::size_t _REWARD_CAPACITY = 7;
}

CheckDailyReward::CheckDailyReward() = default;

CheckDailyReward::CheckDailyReward(std::shared_ptr<Engine::DataFolder> folder) : _folder(std::move(folder)) {}

CheckDailyReward::~CheckDailyReward() = default;

Engine::DataFolder& CheckDailyReward::Folder() {
    if (!_folder) _folder = Engine::DataFolder::Current();
    return *_folder;
}

void CheckDailyReward::Load() {
    if (_initialized) return;
    _initialized = true;
    _listReward.reserve(_REWARD_CAPACITY);
    const auto& rewards = DailyRewardSetting::LoadAsset()->Rewards;
    _listReward.assign(rewards.begin(), rewards.end());

    _saveDailyReward = LoadData();
    if (!_saveDailyReward) {
        UpdateFirstPlay();
        SaveData();
    }
}

std::optional<SaveDailyReward> CheckDailyReward::LoadData() {
    // A day this code did not write cannot place the run in time; guessing at another form
    // could hand out a reward twice, so such a record is damage: kept aside, and the backup
    // or else a new run used.
    std::optional<SaveDailyReward> record;
    Engine::SaveFile::Load(
        Folder(), SaveDailyReward::FileName,
        [&](std::span<const std::uint8_t> bytes) {
            record.reset();
            SaveDailyReward decoded = SaveDailyReward::Deserialize(bytes);
            decoded.CheckPossible();
            record = std::move(decoded);
        },
        _buffer);
    if (record) record->ClampDay(_listReward.size());
    return record;
}

void CheckDailyReward::UpdateFirstPlay() {
    _saveDailyReward = SaveDailyReward{SaveDailyReward::FormatDay(Engine::Clock::UtcNow()), 0, true};
}

bool CheckDailyReward::SaveData() {
    if (!_saveDailyReward) return false;
    _saveDailyReward->Serialize(_buffer);
    return Engine::SaveFile::Save(Folder(), SaveDailyReward::FileName, _buffer);
}

std::string CheckDailyReward::GetSavePath() const {
    return (_folder ? _folder : Engine::DataFolder::Current())->Path() +
           std::string(SaveDailyReward::FileName);
}

void CheckDailyReward::Check() {
    if (!_saveDailyReward) return;
    using namespace std::chrono;
    const auto now = Engine::Clock::UtcNow();
    const auto start = SaveDailyReward::ParseDay(_saveDailyReward->StartDay);
    if (!start) {
        // Only a record changed behind this checker's back gets here: LoadData refuses others.
        Engine::Log::Error("Daily reward StartDay \"" + _saveDailyReward->StartDay +
                           "\" cannot be read; a new run starts");
        UpdateFirstPlay();
        SaveData();
        return;
    }
    // `StartDay` never moves back, so it is also the latest day this run has seen. A clock
    // set back is not believed until it passes that day again.
    if (now < *start) return;
    const auto elapsed = duration_cast<days>(now - *start).count();
    if (elapsed == 0) return;
    if (elapsed == 1) {
        const auto lastDay = static_cast<std::int32_t>(std::max<std::size_t>(_listReward.size(), 1) - 1);
        _saveDailyReward->IndexDay = std::clamp(_saveDailyReward->IndexDay + 1, 0, lastDay);
        _saveDailyReward->StartDay = SaveDailyReward::FormatDay(*start + days(1));
    } else {
        _saveDailyReward->IndexDay = 0;
        _saveDailyReward->StartDay = SaveDailyReward::FormatDay(now);
    }
    _saveDailyReward->AllowGetReward = true;
    SaveData();
}

std::int64_t CheckDailyReward::DueReward() const {
    if (!_saveDailyReward || !_saveDailyReward->AllowGetReward || _listReward.empty()) return -1;
    // A record edited to a day outside the list gets the nearest day's reward.
    const auto index = std::clamp<std::int64_t>(_saveDailyReward->IndexDay, 0,
                                                static_cast<std::int64_t>(_listReward.size()) - 1);
    return _listReward[static_cast<std::size_t>(index)];
}

std::int64_t CheckDailyReward::GetReward() {
    const std::int64_t reward = DueReward();
    if (reward < 0) return -1;
    _saveDailyReward->AllowGetReward = false;
    SaveData();
    return reward;
}
