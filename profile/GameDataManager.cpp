/*
 * Keeps the player's balance, level and statistics in memory and moves them to and from two save
 * files through one checked loader. Load must come first: it fetches the settings, reads or
 * creates both records, and sits at a table whose chips are looked up once. After that callers
 * change the records in memory and ask for the saves themselves. Two states alter a save: chips on
 * the table are added to the balance written, and held saves are only noted until ReleaseSaves
 * writes them.
 */
#include "profile/GameDataManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFile.h"
#include "profile/ChipSetting.h"
#include "profile/DefaultSetting.h"
#include "profile/GameDataNotices.h"
#include "profile/StakeAside.h"
#include "profile/TableSetting.h"

namespace {

// A record with a value the game never writes is refused like one that does not decode, so
// it is kept aside and the backup is tried.
template <typename Record>
std::optional<Record> LoadRecord(Engine::DataFolder& folder, std::string_view name,
                                 std::vector<std::uint8_t>& buffer, Engine::SaveSource& source) {
    std::optional<Record> record;
    source = Engine::SaveFile::Load(
        folder, name,
        [&](std::span<const std::uint8_t> bytes) {
            // The result is emptied first and set last, after the decode and the check. If either
            // throws, no half-checked record or value of an earlier attempt is left to be
            // returned.
            record.reset();
            Record decoded = Record::Deserialize(bytes);
            decoded.CheckPossible();
            record = decoded;
        },
        buffer);
    return record;
}

// Counters stop at their largest value rather than wrap around.
template <typename Counter>
void Count(Counter& counter) {
    if (counter < std::numeric_limits<Counter>::max()) ++counter;
}

}  // namespace

GameDataManager::GameDataManager() : _processWide(true) {}

GameDataManager::GameDataManager(std::shared_ptr<Engine::DataFolder> folder)
    : _folder(std::move(folder)), _processWide(false) {}

GameDataManager::~GameDataManager() = default;

Engine::DataFolder& GameDataManager::Folder() {
    // The first use fixes the folder for good: a later change of the thread's current folder does
    // not move this store's saves.
    if (!_folder) _folder = Engine::DataFolder::Current();
    return *_folder;
}

void GameDataManager::Load() {
    if (_initialized) return;
    // Set before the work, so that a Load reached from the restore or the notice below returns at
    // once instead of starting over.
    _initialized = true;
    _tableSetting = TableSetting::LoadAsset();
    _chipSetting = ChipSetting::LoadAsset();
    _defaultSetting = DefaultSetting::LoadAsset();

    // A record recovered from its backup is written back at once, so the save file itself
    // is good again before anything else can happen.
    Engine::SaveSource source = Engine::SaveSource::Missing;
    if (auto player = ReadPlayerData(source)) {
        _playerData = *player;
        if (source == Engine::SaveSource::Backup) SavePlayerData();
    } else {
        CreateNewPlayer();
        SavePlayerData();
    }
    if (auto statistic = LoadRecord<StatisticData>(Folder(), StatisticFileName, _buffer, source)) {
        _statisticData = *statistic;
        if (source == Engine::SaveSource::Backup) SaveStatisticData();
    } else {
        CreateNewStatisticData();
        SaveStatisticData();
    }
    // Needs the table and chip settings fetched above, and comes before the restore so that a
    // table is already chosen when that runs.
    QuickPlay();
    // A store given its own folder ends here: it must neither settle the process's noted round nor
    // set off the start-up notice.
    if (!_processWide) return;
    StakeAside::Restore(Engine::KeyValueStore::Current(), *this);
    if (const auto& loaded = GameDataNotices::Current().ProcessStoreLoaded) loaded();
}

void GameDataManager::TellBalance() const {
    if (const auto& changed = GameDataNotices::Current().BalanceChanged) changed(_playerData.Coin);
}

std::int64_t GameDataManager::OwnedCoin() const {
    std::int64_t owned = 0;
    // A negative count on the table is taken as 0, so the sum can only overflow upwards, and then
    // it stops at the largest value. A balance of 900 with 100 staked gives 1000.
    if (__builtin_add_overflow(_playerData.Coin, std::max<std::int64_t>(_chipsOnTable, 0), &owned))
        return INT64_MAX;
    return owned;
}

bool GameDataManager::SavePlayerData() {
    // Only a flag is kept, not the values: however many saves are asked for while held, one write
    // follows, with the record as it stands at the release.
    if (_savesHeld) {
        _playerSaveHeld = true;
        return true;
    }
    if (_chipsOnTable > 0) {
        // The stakes are added to a copy, because the round is still open and the balance in play
        // must stay without them. With 900 left and 100 staked the file gets 1000 while memory
        // keeps 900.
        PlayerData saved = _playerData;
        saved.Coin = OwnedCoin();
        saved.Serialize(_buffer);
        return Engine::SaveFile::Save(Folder(), PlayerFileName, _buffer);
    }
    _playerData.Serialize(_buffer);
    return Engine::SaveFile::Save(Folder(), PlayerFileName, _buffer);
}

bool GameDataManager::SaveStatisticData() {
    if (_savesHeld) {
        _statisticSaveHeld = true;
        return true;
    }
    _statisticData.Serialize(_buffer);
    return Engine::SaveFile::Save(Folder(), StatisticFileName, _buffer);
}

bool GameDataManager::ReleaseSaves() {
    // Cleared before the saves below, which would otherwise just note themselves again.
    _savesHeld = false;
    bool saved = true;
    // The save stands to the left of && so that it runs whatever happened before: a failed
    // statistics save must not skip the player's.
    if (std::exchange(_statisticSaveHeld, false)) saved = SaveStatisticData() && saved;
    if (std::exchange(_playerSaveHeld, false)) saved = SavePlayerData() && saved;
    return saved;
}

std::optional<PlayerData> GameDataManager::LoadPlayerData() {
    Engine::SaveSource source = Engine::SaveSource::Missing;
    return ReadPlayerData(source);
}

std::optional<PlayerData> GameDataManager::ReadPlayerData(Engine::SaveSource& source) {
    auto player = LoadRecord<PlayerData>(Folder(), PlayerFileName, _buffer, source);
    // LoadPlayerData can be called before Load, while the pointer is still null, so the setting is
    // then fetched here.
    const std::int32_t totalLevel =
        (_defaultSetting != nullptr ? _defaultSetting : DefaultSetting::LoadAsset())->TotalLevel;
    if (player) {
        // Kept for the log line, since ClampLevel changes the level. The correction is made in
        // memory; the file keeps the old level until the next save.
        const std::int32_t stored = player->CurrentLevel;
        if (player->ClampLevel(totalLevel)) {
            Engine::Log::Warning("Save file " + GetPlayerSavePath() + " holds level " +
                                 std::to_string(stored) + ", past the last of " + std::to_string(totalLevel) +
                                 " levels; level " + std::to_string(player->CurrentLevel) + " is played");
        }
    }
    return player;
}

std::optional<StatisticData> GameDataManager::LoadStatisticData() {
    Engine::SaveSource source = Engine::SaveSource::Missing;
    return LoadRecord<StatisticData>(Folder(), StatisticFileName, _buffer, source);
}

// Replaces the whole record in memory without saving it; Load saves right after. Works before Load
// too, by fetching the setting itself.
void GameDataManager::CreateNewPlayer() {
    _playerData = PlayerData{};
    _playerData.Coin =
        _defaultSetting != nullptr ? _defaultSetting->PlayerCoin : DefaultSetting::LoadAsset()->PlayerCoin;
    _playerData.CurrentLevel = 0;
}

void GameDataManager::CreateNewStatisticData() {
    _statisticData = StatisticData{};
}

std::string GameDataManager::GetPlayerSavePath() const {
    // Being const, this cannot fix the folder as Folder() does: until that has happened the path
    // follows the thread's current folder.
    return (_folder ? _folder : Engine::DataFolder::Current())->Path() + std::string(PlayerFileName);
}

std::string GameDataManager::GetStatisticPath() const {
    return (_folder ? _folder : Engine::DataFolder::Current())->Path() + std::string(StatisticFileName);
}

// This and the other Log methods change the record in memory only; SaveStatisticData is what
// writes it.
void GameDataManager::LogTime() {
    Count(_statisticData.TotalTime);
}

void GameDataManager::LogWin() {
    Count(_statisticData.TotalWin);
}

void GameDataManager::LogLose() {
    Count(_statisticData.TotalLose);
}

void GameDataManager::LogPush() {
    Count(_statisticData.TotalPush);
}

void GameDataManager::LogNumberBlackJack() {
    Count(_statisticData.NumberBlackJack);
}

void GameDataManager::LogBust() {
    Count(_statisticData.NumberBusts);
}

void GameDataManager::LogHighestBet(std::int64_t coin) {
    _statisticData.HighestBet = std::max(_statisticData.HighestBet, coin);
}

void GameDataManager::LogHighestGain(std::int64_t coin) {
    _statisticData.HighestGain = std::max(_statisticData.HighestGain, coin);
}

void GameDataManager::QuickPlay() {
    SetTable(_tableSetting->QuickPlayTable);
}

void GameDataManager::PlayTableAtIndex(std::int32_t index) {
    const auto& tables = _tableSetting->TableSettingDatas;
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= tables.size()) {
        Engine::Log::Error("There is no table " + std::to_string(index) + "; the current table stays");
        return;
    }
    SetTable(tables[static_cast<std::size_t>(index)]);
}

void GameDataManager::SetTable(const TableSettingData& table) {
    _tableData = table;
    // Worked out once per table choice: settlement asks `IsOutOfMoney` every round.
    _tableChips.clear();
    for (std::int64_t value : _tableData.Bet) {
        // A Bet value without a chip is skipped, so the list can be shorter than Bet and positions
        // in the two need not match.
        if (const ChipSettingData* chip = _chipSetting->Find(value)) _tableChips.push_back(*chip);
    }
}

bool GameDataManager::IsOutOfMoney() const {
    // Only the free balance counts, not chips on the table. With a first chip of 100, a balance of
    // 99 is out of money and 100 is not.
    const std::int64_t firstChip = _tableChips.empty() ? 1 : _tableChips.front().Coin;
    return _playerData.Coin < firstChip;
}
