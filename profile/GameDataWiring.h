#pragma once

#include <cstdint>

#include "profile/GameDataNotices.h"
#include "services/Sound.h"
#include "services/TarnMessenger.h"
#include "services/TarnSound2DPlayer.h"

// Ties the data store's notices to the game's bus and sound player: every new balance is
// broadcast as "UpdatePlayerCoin" (the balance labels listen to it), and the
// first load of the process-wide store starts the background music.
//
// Header-only, so that the profile library links neither: what installs this (the program,
// the scene tests) links the services library itself.
class GameDataWiring {
public:
    // Once per process; safe to call from several threads at once.
    static void Install() {
        static const bool installed = [] {
            GameDataNotices& notices = GameDataNotices::Current();
            notices.BalanceChanged = [](std::int64_t coin) {
                TarnFramework::Messenger::TarnMessenger::BroadCast("UpdatePlayerCoin", coin);
            };
            notices.ProcessStoreLoaded = [] {
                TarnFramework::Sound::TarnSound2DPlayer::Play(Constant::Sound::BGM);
            };
            return true;
        }();
        (void)installed;
    }
};
