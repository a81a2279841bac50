#include "profile/DealSpeed.h"

#include <string>

#include "engine/storage/KeyValueStore.h"

namespace {

// Instant: the longest step of a round, the 2 s of each end-of-round step, takes five frames at
// 60 frames a second; a card's 0.3 s one frame.
constexpr float _PACE_INSTANT = 0.04f;
constexpr float _PACE_FAST = 0.5f;

}  // namespace

DealSpeed DealSpeedSetting::Load() {
    const std::string name = Engine::KeyValueStore::Current().GetString(_KEY);
    for (DealSpeed speed : _ALL)
        if (name == NameOf(speed)) return speed;
    return DealSpeed::Normal;
}

void DealSpeedSetting::Save(DealSpeed speed) {
    Engine::KeyValueStore& settings = Engine::KeyValueStore::Current();
    settings.SetString(_KEY, NameOf(speed));
    settings.Save();
}

float DealSpeedSetting::PaceOf(DealSpeed speed) {
    switch (speed) {
        case DealSpeed::Fast:
            return _PACE_FAST;
        case DealSpeed::Instant:
            return _PACE_INSTANT;
        case DealSpeed::Normal:
            break;
    }
    return 1;
}

std::string_view DealSpeedSetting::NameOf(DealSpeed speed) {
    switch (speed) {
        case DealSpeed::Fast:
            return "Fast";
        case DealSpeed::Instant:
            return "Instant";
        case DealSpeed::Normal:
            break;
    }
    return "Normal";
}
