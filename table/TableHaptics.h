#pragma once

// The table's short vibrations, felt where the device has a motor or a rumbling controller
// and the player has not turned them off (SwitchSetting::_HAPTICS): one as the player's hand
// busts, one as a round ends in a win, a longer and stronger one for a blackjack.
class TableHaptics {
public:
    static constexpr int _MS_BUST = 60;
    static constexpr int _MS_WIN = 90;
    static constexpr int _MS_BLACKJACK = 180;

    static void Bust();
    static void Win(bool blackjack);

private:
    static void Pulse(float strength, int milliseconds);
};
