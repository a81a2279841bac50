/*
 * Keeps the most recent rounds in memory, mirrors them to a JSON file and words them for display.
 * Load replaces the list through Decode; Add appends, trims the oldest and writes the whole list
 * again through Encode. The static functions work only on the rounds or text passed in, so they
 * can be used without a RoundHistory object.
 */
#include "profile/RoundHistory.h"

#include <ctime>
#include <stdexcept>

#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFile.h"

namespace {

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : std::string(separator)) + parts[i];
    return text;
}

std::string Signed(std::int64_t value) {
    // Only a gain needs a sign added: 15 gives "+15", 0 gives "0", and -10 brings its own minus.
    return (value > 0 ? "+" : "") + std::to_string(value);
}

// The player's own clock: the history says when they played.
std::string LocalTime(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return "?";
    char text[32];
    std::strftime(text, sizeof text, "%m-%d %H:%M", &local);
    return text;
}

}  // namespace

RoundHistory::RoundHistory(std::shared_ptr<Engine::DataFolder> folder) : _folder(std::move(folder)) {}

void RoundHistory::Load() {
    // Cleared first, so a load that finds nothing usable leaves an empty history and not the
    // earlier rounds.
    _rounds.clear();
    Engine::SaveFile::Load(*_folder, FileName, [this](std::span<const std::uint8_t> bytes) {
        _rounds = Decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
}

bool RoundHistory::Add(HistoryRound round) {
    _rounds.push_back(std::move(round));
    while (_rounds.size() > _CAPACITY) _rounds.pop_front();
    // Must stay alive until Save returns, as the span passed to it points into this string.
    const std::string text = Encode(_rounds);
    return Engine::SaveFile::Save(
        *_folder, FileName,
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string RoundHistory::Encode(const std::deque<HistoryRound>& rounds) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const HistoryRound& round : rounds) list.push_back(round.ToJson());
    return nlohmann::ordered_json{{"Rounds", std::move(list)}}.dump(1);
}

std::deque<HistoryRound> RoundHistory::Decode(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    std::deque<HistoryRound> rounds;
    // Malformed text makes parse throw, and a missing "Rounds" makes at() throw, so neither passes
    // for an empty history.
    for (const nlohmann::json& round : json.at("Rounds")) rounds.push_back(HistoryRound::FromJson(round));
    // A longer list is no file this game wrote.
    if (rounds.size() > _CAPACITY) throw std::runtime_error("more rounds than the history keeps");
    return rounds;
}

std::string RoundHistory::Describe(const HistoryRound& round) {
    // The text ends without a newline; HistoryText in the report adds its own.
    return LocalTime(round.Time) + "  " + round.Table + "\nYou: " + Join(round.Hands, " | ") +
           "   Dealer: " + round.Dealer + "\n" +
           (round.Actions.empty() ? "No decision" : Join(round.Actions, ", ")) + "\nStaked " +
           std::to_string(round.Staked) + ", returned " + std::to_string(round.Returned) + ", net " +
           Signed(round.Net());
}

std::vector<std::string> RoundHistory::Page(const std::deque<HistoryRound>& rounds) {
    // The page thus has at least one paragraph to show.
    if (rounds.empty()) return {"No rounds played yet."};
    std::vector<std::string> page;
    for (auto round = rounds.rbegin(); round != rounds.rend(); ++round) page.push_back(Describe(*round));
    return page;
}
