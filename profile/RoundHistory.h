#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "profile/HistoryRound.h"

namespace Engine {
class DataFolder;
}

// The last rounds played, newest last, in a file of their own in the data folder with the save
// rules of every record (Engine::SaveFile: written atomically beside a backup, a damaged file
// kept aside and the backup read, else an empty history). Capped: the oldest round goes as a
// round beyond the cap comes.
class RoundHistory {
public:
    static constexpr std::string_view FileName = "/RoundHistory.json";
    static constexpr std::size_t _CAPACITY = 50;

    explicit RoundHistory(std::shared_ptr<Engine::DataFolder> folder);

    void Load();
    // Adds the round and saves the history at once; false (logged) when the save failed, the
    // round stays in memory for the next save.
    bool Add(HistoryRound round);
    const std::deque<HistoryRound>& Rounds() const { return _rounds; }

    // {"Rounds": [...]}; Decode throws std::exception on what the game never writes.
    static std::string Encode(const std::deque<HistoryRound>& rounds);
    static std::deque<HistoryRound> Decode(std::string_view text);
    // A few lines telling the round: when and where, the cards, the decisions, the chips.
    static std::string Describe(const HistoryRound& round);
    // Every round, newest first, one paragraph each, for the panels.
    static std::vector<std::string> Page(const std::deque<HistoryRound>& rounds);

private:
    std::shared_ptr<Engine::DataFolder> _folder;
    std::deque<HistoryRound> _rounds;
};
