#pragma once

namespace Constant {

// Names of the game's scenes, as loaded by the scene manager.
struct SceneName {
    static constexpr const char* MenuScene = "MenuScene";
    static constexpr const char* GameScene = "MainGameScene";
    static constexpr const char* LevelScene = "LevelScene";
    static constexpr const char* SettingScene = "SettingScene";
    static constexpr const char* StatisticScene = "StatisticScene";
};

}  // namespace Constant
