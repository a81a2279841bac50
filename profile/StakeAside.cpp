#include "profile/StakeAside.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "profile/GameDataManager.h"

void StakeAside::Keep(Engine::KeyValueStore& settings, std::int64_t chips) {
    if (chips <= 0) {
        Forget(settings);
        return;
    }
    settings.SetString(Key, std::to_string(chips));
    settings.Save();
}

void StakeAside::Forget(Engine::KeyValueStore& settings) {
    if (!settings.HasKey(Key)) return;
    settings.DeleteKey(Key);
    settings.Save();
}

std::int64_t StakeAside::Restore(Engine::KeyValueStore& settings, GameDataManager& data) {
    if (!settings.HasKey(Key)) return 0;
    const std::string text = settings.GetString(Key);
    std::int64_t chips = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), chips);
    const bool readable = error == std::errc() && end == text.data() + text.size() && chips > 0;
    settings.DeleteKey(Key);
    if (!settings.Save()) {
        settings.SetString(Key, text);
        Engine::Log::Warning(
            "StakeAside: the stake kept at the last focus loss waits for a start that can save");
        return 0;
    }
    if (!readable) {
        Engine::Log::Warning("StakeAside: \"" + text + "\" is no stake; nothing given back");
        return 0;
    }
    data.AddCoin(chips);
    data.SavePlayerData();
    Engine::Log::Info("StakeAside: gave back " + std::to_string(chips) +
                      " chips left on the table when the game last went to the background");
    return chips;
}
