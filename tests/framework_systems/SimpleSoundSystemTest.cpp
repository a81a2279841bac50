/*
 * Checks that the sound system, with its default back end active, drives the mute flags of the
 * static sound player.
 */
#include <gtest/gtest.h>

#include "SystemsFixture.h"
#include "framework/systems/SimpleSoundSystem.h"
#include "framework/systems/SoundSystem.h"
#include "services/TarnSound2DPlayer.h"

namespace FrameworkSystemsTest {

using TarnFramework::Gameplay::GameSystem::Sound::SimpleSoundSystem;
using TarnFramework::Gameplay::GameSystem::Sound::SoundSystem;
using TarnFramework::Sound::TarnSound2DPlayer;

TEST_F(SystemsFixture, TheDefaultImplementationSwitchesTheSoundPlayer) {
    SoundSystem system;
    system.Add<SimpleSoundSystem>();
    system.SetMuteSound(true);
    EXPECT_TRUE(TarnSound2DPlayer::IsMuteSound());
    // Enabled is the reverse of muted: muting makes this false, and enabling with true below
    // clears the player's mute flag again.
    EXPECT_FALSE(system.EnableCurrentActiveSound());
    system.EnableCurrentActiveBGM(false);
    EXPECT_TRUE(TarnSound2DPlayer::IsMuteBGM());
    system.EnableCurrentActiveSound(true);
    EXPECT_FALSE(TarnSound2DPlayer::IsMuteSound());
}

}  // namespace FrameworkSystemsTest
