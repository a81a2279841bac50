#include "profile/StakeAside.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "profile/GameDataManager.h"

namespace {

// The note's kinds: "round BALANCE ROUND..." and "give BALANCE CHIPS" (an old stake being given back).
constexpr std::string_view _ROUND = "round ";
constexpr std::string_view _GIVE = "give ";

StakeAside::RoundSettler& Settler() {
    static StakeAside::RoundSettler settler;
    return settler;
}

std::optional<StakeAside::Outcome>& Notice() {
    static std::optional<StakeAside::Outcome> notice;
    return notice;
}

// The number at the front of `text`, and the rest after one space; none unless a whole number
// of at least `min` ends there.
std::optional<std::int64_t> TakeNumber(std::string_view& text, std::int64_t min) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto used = static_cast<std::size_t>(end - text.data());
    if (error != std::errc() || value < min || (used < text.size() && text[used] != ' ')) return std::nullopt;
    text.remove_prefix(used < text.size() ? used + 1 : used);
    return value;
}

// The balance the note was written beside; a note that does not match the saved balance any
// more is dropped.
bool Matches(std::int64_t noted, const GameDataManager& data) {
    if (noted == data.Coin()) return true;
    Engine::Log::Warning(
        "StakeAside: the note was written beside a balance of " + std::to_string(noted) + " and " +
        std::to_string(data.Coin()) +
        " was saved after it: what it notes is in that balance already; the note is dropped");
    return false;
}

// Deletes the note on disk; false (the note kept) when the settings cannot be saved.
bool Drop(Engine::KeyValueStore& settings, const std::string& text) {
    settings.DeleteKey(StakeAside::Key);
    if (settings.Save()) return true;
    settings.SetString(StakeAside::Key, text);
    Engine::Log::Warning("StakeAside: the note of the last focus loss waits for a start that can save");
    return false;
}

void Give(Engine::KeyValueStore& settings, GameDataManager& data, std::int64_t chips) {
    data.AddCoin(chips);
    if (!data.SavePlayerData()) return;  // the note stays: the next start gives the chips again
    settings.DeleteKey(StakeAside::Key);
    settings.Save();
    Engine::Log::Info("StakeAside: gave back " + std::to_string(chips) +
                      " chips left on the table when the game last went to the background");
}

// `round` is none when even the note's balance cannot be read.
void RestoreRound(Engine::KeyValueStore& settings, const std::string& text,
                  std::optional<std::string_view> round) {
    if (!Drop(settings, text)) return;
    const std::optional<StakeAside::Outcome> outcome = Settler() && round ? Settler()(*round) : std::nullopt;
    if (!outcome) {
        Engine::Log::Warning(
            "StakeAside: the round noted at the last focus loss cannot be read; its stake "
            "stays with the balance");
        Notice() = StakeAside::Outcome{};
        return;
    }
    Notice() = outcome;
    Engine::Log::Info("StakeAside: the round left open at the last focus loss was stood: it held " +
                      std::to_string(outcome->Staked) + " chips and paid back " +
                      std::to_string(outcome->Returned));
}

}  // namespace

void StakeAside::SetRoundSettler(RoundSettler settler) {
    Settler() = std::move(settler);
}

void StakeAside::KeepRound(Engine::KeyValueStore& settings, const GameDataManager& data,
                           std::string_view round) {
    const std::int64_t saved = data.Coin() + data.ChipsOnTable();
    settings.SetString(Key, std::string(_ROUND) + std::to_string(saved) + " " + std::string(round));
    settings.Save();
}

void StakeAside::Forget(Engine::KeyValueStore& settings) {
    if (!settings.HasKey(Key)) return;
    settings.DeleteKey(Key);
    settings.Save();
}

void StakeAside::Restore(Engine::KeyValueStore& settings, GameDataManager& data) {
    if (!settings.HasKey(Key)) return;
    const std::string text = settings.GetString(Key);
    std::string_view rest = text;
    if (rest.starts_with(_ROUND)) {
        rest.remove_prefix(_ROUND.size());
        const auto noted = TakeNumber(rest, 0);
        if (noted && !Matches(*noted, data)) {
            Drop(settings, text);
            return;
        }
        RestoreRound(settings, text, noted ? std::optional(rest) : std::nullopt);
        return;
    }
    if (rest.starts_with(_GIVE)) {
        rest.remove_prefix(_GIVE.size());
        const auto noted = TakeNumber(rest, 0);
        const auto chips = noted ? TakeNumber(rest, 1) : std::nullopt;
        if (!chips || !rest.empty()) {
            Engine::Log::Warning("StakeAside: \"" + text + "\" is no stake; nothing given back");
            Drop(settings, text);
        } else if (!Matches(*noted, data)) {
            Drop(settings, text);
        } else {
            Give(settings, data, *chips);
        }
        return;
    }
    // An older build's bare stake, already taken from the saved balance.
    const auto chips = TakeNumber(rest, 1);
    if (!chips || !rest.empty()) {
        Engine::Log::Warning("StakeAside: \"" + text + "\" is no stake; nothing given back");
        Drop(settings, text);
        return;
    }
    const std::string gift = std::string(_GIVE) + std::to_string(data.Coin()) + " " + std::to_string(*chips);
    settings.SetString(Key, gift);
    if (!settings.Save()) {
        settings.SetString(Key, text);
        Engine::Log::Warning(
            "StakeAside: the stake kept at the last focus loss waits for a start that can save");
        return;
    }
    Give(settings, data, *chips);
}

std::optional<StakeAside::Outcome> StakeAside::TakeNotice() {
    return std::exchange(Notice(), std::nullopt);
}
