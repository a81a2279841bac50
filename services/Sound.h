#pragma once

namespace Constant {

// Resource paths of the game's sounds, as the sound player plays them.
struct Sound {
    static constexpr const char* BGM = "Sound/BGM/Music";
    static constexpr const char* ButtonClick = "Sound/SFX/ButtonClick";
    static constexpr const char* CardDeal = "Sound/SFX/CardDeal";
    static constexpr const char* LoseGame = "Sound/SFX/end_game";
    static constexpr const char* WinGame = "Sound/SFX/WinGame";
    static constexpr const char* Shuffle = "Sound/SFX/CardShuffle";
};

}  // namespace Constant
