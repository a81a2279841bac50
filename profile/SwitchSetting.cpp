/*
 * Keeps on/off choices as integers in the current settings store, saving after each change; any
 * stored value but 0 reads as on.
 */
#include "profile/SwitchSetting.h"

#include "engine/storage/KeyValueStore.h"

bool SwitchSetting::Load(std::string_view key) {
    return Engine::KeyValueStore::Current().GetInt(key, DefaultOf(key) ? 1 : 0) != 0;
}

void SwitchSetting::Save(std::string_view key, bool isOn) {
    Engine::KeyValueStore& settings = Engine::KeyValueStore::Current();
    settings.SetInt(key, isOn ? 1 : 0);
    settings.Save();
}

bool SwitchSetting::DefaultOf(std::string_view key) {
    return key == _HAPTICS;
}
