/*
 * Decides at the end of each round whether to broadcast the rating prompt, and records the
 * player's answer. CountGame keeps a counter in memory and consults two stored keys, one written
 * by OnYesClick and one by OnNoClick. The decline date goes through FormatDate on the way out and
 * ParseDate on the way back, so the two must keep the same text form.
 */
#include "monetisation/RatingManager.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "monetisation/StoreSetting.h"
#include "platform/store/StoreLinkOpener.h"
#include "services/KeptInstance.h"
#include "services/TarnMessenger.h"

namespace {

// "2026-12-23T13:05:09Z": one fixed form, whole seconds, UTC, whatever the device's language.
std::string FormatDate(Engine::Clock::TimePoint time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    // Flooring to days gives midnight of the same date, so the difference from the whole seconds
    // is the time of day.
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss clock{seconds - days};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// The reverse of FormatDate; none for anything else (another form, an impossible date).
std::optional<Engine::Clock::TimePoint> ParseDate(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    char zone = 0;
    int consumed = 0;
    // %n adds nothing to the result of sscanf, hence 7 for the seven values before it. It is
    // stored only if the match gets that far; otherwise consumed stays 0 and fails the test
    // against 20.
    if (text.size() != 20 ||
        std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d%c%n", &year, &month, &day, &hour, &minute, &second,
                    &zone, &consumed) != 7 ||
        consumed != 20 || zone != 'Z')
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                           std::chrono::day{day}};
    // The lower bounds matter because %2d also reads a sign: "-5" arrives as minus five.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
           std::chrono::seconds{second};
}

}  // namespace

RatingManager& RatingManager::GetInstance() {
    return *TarnFramework::Singleton::KeptInstance<RatingManager>::GetOrCreate("RatingManager");
}

void RatingManager::CountGame(bool won) {
    Engine::KeyValueStore& settings = Engine::KeyValueStore::Current();
    if (settings.HasKey(_RATED)) return;
    _count += 1;
    // Lost rounds count too, but only a won one gets past this line. With round 6 lost and round 7
    // won, the prompt goes out at 7 and the count restarts from 0.
    if (_count < _GAME_SHOW || !won) return;
    if (settings.HasKey(_RATING_DATE)) {
        const std::string stored = settings.GetString(_RATING_DATE);
        if (const auto declined = ParseDate(stored)) {
            // Whole days of 24 hours, not calendar dates: after a decline at 13:05:09 on the 23rd,
            // 13:05:08 on the 28th still gives 4 and waits, one second later gives 5. The count is
            // not reset by waiting, so the first win after that prompts.
            const auto days =
                std::chrono::floor<std::chrono::days>(Engine::Clock::UtcNow() - *declined).count();
            if (days < _DAY_LIMIT) return;
        } else {
            // Nothing to wait for can be read from it: the decline is forgotten, as if the
            // player had never been asked.
            Engine::Log::Error("RatingDate '" + stored + "' cannot be read; the rating prompt starts afresh");
            settings.DeleteKey(_RATING_DATE);
        }
    }
    TarnFramework::Messenger::TarnMessenger::BroadCast("ShowRating");
    _count = 0;
}

void RatingManager::OnYesClick() {
    Platform::Store::StoreLinkOpener::OpenStorePage(StoreSetting::LoadAsset()->ApplicationID);
    Engine::KeyValueStore& settings = Engine::KeyValueStore::Current();
    // CountGame tests only that the key exists; the value itself is not read there.
    settings.SetString(_RATED, _RATED);
    // The settings store is written only when asked: an answer kept in memory alone would be
    // asked again after a restart.
    settings.Save();
}

void RatingManager::OnNoClick() {
    Engine::KeyValueStore& settings = Engine::KeyValueStore::Current();
    // A later decline overwrites the earlier date, so the wait starts again from the newest one.
    settings.SetString(_RATING_DATE, FormatDate(Engine::Clock::UtcNow()));
    settings.Save();
}
