#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/ChipSettingData.h"
#include "profile/PlayerData.h"
#include "profile/StatisticData.h"
#include "profile/TableSettingData.h"
#include "services/DefaultInstance.h"
#include "services/ScopedInstanceOverride.h"

namespace Engine {
class DataFolder;
enum class SaveSource;
}  // namespace Engine
struct ChipSetting;
struct DefaultSetting;
struct TableSetting;

// The keeper of the player's persistent state: the balance and level progress
// (`PlayerData`, "/PlayerData.dat") and the lifetime statistics (`StatisticData`,
// "/StatisticData.dat"), and the table the player currently sits at.
//
// Save files are MS-NRBF records written atomically with a backup (Engine::SaveFile): a file
// that cannot be read is kept aside and the backup or the defaults are used instead; a save
// that cannot be written is logged and tried again at the next save point, the state staying
// in memory. The store never saves by itself except right after creating a new record.
//
// One instance per thread of play: `Instance()` is the calling thread's (see
// ScopedGameDataManager), the process-wide one otherwise. Not thread-safe by itself.
class GameDataManager : public TarnFramework::Singleton::DefaultInstance<GameDataManager> {
public:
    static constexpr std::string_view PlayerFileName = "/PlayerData.dat";
    static constexpr std::string_view StatisticFileName = "/StatisticData.dat";

    static GameDataManager& Instance() { return Default(); }

    // Saves in the calling thread's current data folder, chosen at `Load`; at its first `Load`
    // it settles a round noted aside at the last focus loss (StakeAside) and tells
    // GameDataNotices::ProcessStoreLoaded (the game starts the background music): the
    // process-wide store.
    GameDataManager();
    // Saves in `folder` and plays no music: a store for a simulator thread or a test.
    explicit GameDataManager(std::shared_ptr<Engine::DataFolder> folder);
    ~GameDataManager() override;
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    // Loads the table, chip and default settings and both records (creating and saving a
    // missing one from the defaults), and sits at the quick-play table. Once per instance.
    void Load();
    bool IsLoaded() const { return _initialized; }

    PlayerData& Player() { return _playerData; }
    StatisticData& Statistic() { return _statisticData; }
    std::int64_t Coin() const { return _playerData.Coin; }
    // Adds `coin` (negative for a bet) to the balance, which never goes below 0, then tells
    // GameDataNotices::BalanceChanged the new balance (the game broadcasts it as
    // "UpdatePlayerCoin"), or the store's own listener when one is bound. Does not save.
    void AddCoin(std::int64_t coin) {
        // Saturating: a record edited to a huge balance must not wrap around to a negative one.
        std::int64_t balance = 0;
        if (__builtin_add_overflow(_playerData.Coin, coin, &balance)) balance = coin > 0 ? INT64_MAX : 0;
        _playerData.Coin = balance < 0 ? 0 : balance;
        if (_balanceListener)
            _balanceListener(_playerData.Coin);
        else
            TellBalance();
    }
    // Binds the one listener of this store's balance, told in place of the process-wide notice:
    // for a store whose only reader is known (a simulator thread), which would otherwise pay a
    // bus broadcast for every chip moved. An empty listener goes back to the notice.
    void BindBalanceListener(std::function<void(std::int64_t)> listener) {
        _balanceListener = std::move(listener);
    }

    // The chips the table has taken from the balance and not yet settled. They are still the
    // player's, so the player record is saved with them on the balance: whatever ends the game
    // before the round settles, the saved balance is what the player owns.
    void SetChipsOnTable(std::int64_t chips) { _chipsOnTable = chips; }
    std::int64_t ChipsOnTable() const { return _chipsOnTable; }
    // What the player owns: the balance and the chips on the table, the balance a save writes.
    std::int64_t OwnedCoin() const;
    // Each returns whether the record reached its file; on failure the record stays in memory.
    // While saves are held, each only notes that its record changed and returns true.
    bool SavePlayerData();
    bool SaveStatisticData();
    // Holding saves is for a store that nothing reads until its owner is done with it (a
    // simulator thread's in-memory folder): serialising both records at every round would cost
    // more than the round. `ReleaseSaves` writes the records noted meanwhile, returns whether
    // they reached their files, and saves at once again from then on.
    void HoldSaves() { _savesHeld = true; }
    bool ReleaseSaves();
    // The record in the file, or in its backup when the file is damaged or holds a value the
    // game never writes (the refused file is kept aside); none when neither holds a good
    // record. A level past the level list is brought to the last level (logged).
    std::optional<PlayerData> LoadPlayerData();
    std::optional<StatisticData> LoadStatisticData();
    void CreateNewPlayer();
    void CreateNewStatisticData();
    std::string GetPlayerSavePath() const;
    std::string GetStatisticPath() const;

    // Each adds 1 to its counter, which stays at its largest value once there.
    void LogTime();
    void LogWin();
    void LogLose();
    void LogPush();
    void LogNumberBlackJack();
    void LogBust();
    void LogHighestBet(std::int64_t coin);
    void LogHighestGain(std::int64_t coin);

    // The current table becomes the quick-play table, or row `index` of the table list (an
    // index outside the list is logged and keeps the current table).
    void QuickPlay();
    void PlayTableAtIndex(std::int32_t index);
    const TableSettingData& CurrentTable() const { return _tableData; }

    // The chips of the current table, one per `Bet` value that names a chip, in `Bet` order.
    const std::vector<ChipSettingData>& GetChipSettings() const { return _tableChips; }
    // True when the balance is below the current table's first chip (below 1 chip when the
    // table offers none).
    bool IsOutOfMoney() const;
    std::int64_t GetRewardCoin() const { return _tableData.RewardCoin; }
    std::int64_t GetContinueCoin() const { return _tableData.ContinueCoin; }

    const TableSetting& GetTableSetting() const { return *_tableSetting; }
    const ChipSetting& GetChipSetting() const { return *_chipSetting; }
    const DefaultSetting& GetDefaultSetting() const { return *_defaultSetting; }

private:
    Engine::DataFolder& Folder();
    std::optional<PlayerData> ReadPlayerData(Engine::SaveSource& source);
    void SetTable(const TableSettingData& table);
    // Tells GameDataNotices::BalanceChanged the balance.
    void TellBalance() const;

    PlayerData _playerData;
    StatisticData _statisticData;
    bool _initialized = false;
    TableSettingData _tableData;
    const TableSetting* _tableSetting = nullptr;
    const ChipSetting* _chipSetting = nullptr;
    const DefaultSetting* _defaultSetting = nullptr;

    std::shared_ptr<Engine::DataFolder> _folder;
    bool _processWide;
    std::int64_t _chipsOnTable = 0;
    std::vector<ChipSettingData> _tableChips;
    std::vector<std::uint8_t> _buffer;  // reused by every save and load
    std::function<void(std::int64_t)> _balanceListener;
    bool _savesHeld = false;
    bool _playerSaveHeld = false;
    bool _statisticSaveHeld = false;
};

// Makes `GameDataManager::Instance()` return a given store on the calling thread while it lives.
using ScopedGameDataManager = TarnFramework::Singleton::ScopedInstanceOverride<GameDataManager>;
