#include "profile/DailyRewardClaim.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "profile/CheckDailyReward.h"
#include "profile/GameDataManager.h"

namespace {

// "<StartDay>|<chips>|<balance saved before the claim>"
struct Note {
    std::string day;
    std::int64_t chips = 0;
    std::int64_t balance = 0;
};

std::string Write(const Note& note) {
    return note.day + "|" + std::to_string(note.chips) + "|" + std::to_string(note.balance);
}

std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Note> Read(std::string_view text) {
    const auto second = text.rfind('|');
    if (second == std::string_view::npos || second == 0) return std::nullopt;
    const auto first = text.rfind('|', second - 1);
    if (first == std::string_view::npos) return std::nullopt;
    const auto chips = Number(text.substr(first + 1, second - first - 1));
    const auto balance = Number(text.substr(second + 1));
    if (!chips || !balance || *chips == 0) return std::nullopt;
    return Note{std::string(text.substr(0, first)), *chips, *balance};
}

void Forget(Engine::KeyValueStore& settings) {
    settings.DeleteKey(DailyRewardClaim::Key);
    settings.Save();
}

}  // namespace

std::int64_t DailyRewardClaim::Claim(CheckDailyReward& daily, GameDataManager& data,
                                     Engine::KeyValueStore& settings) {
    const std::int64_t chips = daily.DueReward();
    if (chips < 0) return -1;
    // The note is only worth what the saved balance it names is: with the player's record
    // unsaved, a later start could not tell whether the chips reached it.
    if (data.SavePlayerData()) {
        // The balance as saved, chips on the table included, since that is what a start loads.
        settings.SetString(Key, Write({daily.Record()->StartDay, chips, data.OwnedCoin()}));
        settings.Save();
    }
    daily.GetReward();
    data.AddCoin(chips);
    data.SavePlayerData();
    Forget(settings);
    return chips;
}

std::int64_t DailyRewardClaim::Resume(CheckDailyReward& daily, GameDataManager& data,
                                      Engine::KeyValueStore& settings) {
    if (!settings.HasKey(Key)) return 0;
    const std::string text = settings.GetString(Key);
    const auto note = Read(text);
    const auto& record = daily.Record();
    if (!note) {
        Engine::Log::Warning("DailyRewardClaim: \"" + text + "\" is no claim; nothing credited");
    } else if (!record || record->StartDay != note->day || record->AllowGetReward) {
        // Another day's note, or the claim never reached the run: the reward is still due.
    } else if (data.Coin() == note->balance) {
        data.AddCoin(note->chips);
        // Forgotten only once the chips are saved: until then a next start still owes them.
        if (!data.SavePlayerData()) return note->chips;
        Engine::Log::Info("DailyRewardClaim: credited the " + std::to_string(note->chips) +
                          " chips of a daily reward taken when the game was last ended");
        Forget(settings);
        return note->chips;
    } else if (data.Coin() != note->balance + note->chips) {
        Engine::Log::Warning("DailyRewardClaim: the balance is " + std::to_string(data.Coin()) +
                             ", neither before nor after the claim noted (\"" + text +
                             "\"); nothing credited");
    }
    Forget(settings);
    return 0;
}
