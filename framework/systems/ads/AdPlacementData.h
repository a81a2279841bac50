#pragma once

#include <cstdint>
#include <string>

#include "framework/systems/ads/IAdPlacement.h"

namespace Engine {
class AssetFields;
}

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data {

// A placement as the configuration lists it ("placementName", "frequency",
// "enableShowByPercentage"). Counting: an ad at every `frequency`-th request. Percentage: a
// draw from 0 to 99 that must not exceed `frequency`. The running count or last draw is not
// stored: it starts at 0 in every process.
class AdPlacementData : public Interface::IAdPlacement {
public:
    AdPlacementData() = default;
    AdPlacementData(std::string placementName, std::int32_t frequency, bool enableShowByPercentage);

    const std::string& PlacementName() const override { return _placementName; }
    std::int32_t Frequency() const override { return _frequency; }
    bool EnableShowByPercentage() const { return _enableShowByPercentage; }
    std::int32_t CurrentFrequency() const { return _currentFrequency; }
    void CurrentFrequency(std::int32_t value) { _currentFrequency = value; }

    static void Read(Engine::AssetFields& fields, AdPlacementData& placement);

private:
    std::string _placementName;
    std::int32_t _frequency = 0;
    bool _enableShowByPercentage = false;
    std::int32_t _currentFrequency = 0;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data
