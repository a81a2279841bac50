/*
 * Turns a bust or a win into one vibration of fixed strength and length, and does nothing without
 * a device or with the haptics setting off.
 */
#include "table/TableHaptics.h"

#include "engine/input/Vibration.h"
#include "profile/SwitchSetting.h"

void TableHaptics::Bust() {
    Pulse(0.5f, _MS_BUST);
}

void TableHaptics::Win(bool blackjack) {
    if (blackjack)
        Pulse(1.0f, _MS_BLACKJACK);
    else
        Pulse(0.7f, _MS_WIN);
}

void TableHaptics::Pulse(float strength, int milliseconds) {
    Engine::Vibration* device = Engine::Vibration::Current();
    if (device == nullptr || !SwitchSetting::Load(SwitchSetting::_HAPTICS)) return;
    device->Play({strength, milliseconds});
}
