#pragma once

namespace Engine {
class AssetFields;
}

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data {

// Where a unit's banner goes; the asset names it "Top" or "Bot".
enum class AdPosition { Top = 0, Bot = 1 };

// How a unit's banner shows.
struct AdMetaData {
    AdPosition BannerAdPosition = AdPosition::Top;
    // Shown as soon as one has loaded, without a ShowBanner.
    bool AutoShowBanner = false;

    static void Read(Engine::AssetFields& fields, AdMetaData& meta);
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data
