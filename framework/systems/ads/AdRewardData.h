#pragma once

namespace Engine {
class AssetFields;
}

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data {

// The asset names the type "NONE", "GEM" or "LIVES".
enum class AdRewardType { NONE = 0, GEM = 1, LIVES = 2 };

// A reward a unit's rewarded ads carry for the game; the system only carries it.
struct AdRewardData {
    AdRewardType Type = AdRewardType::NONE;
    float Value = 0;

    static void Read(Engine::AssetFields& fields, AdRewardData& reward);
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data
