/*
 * Builds a placement either from values given in code or from the fields of an asset.
 */
#include "framework/systems/ads/AdPlacementData.h"

#include "engine/resources/AssetFields.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data {

AdPlacementData::AdPlacementData(std::string placementName, std::int32_t frequency,
                                 bool enableShowByPercentage)
    : _placementName(std::move(placementName)),
      _frequency(frequency),
      _enableShowByPercentage(enableShowByPercentage) {}

// Leaves the running count alone, as it is not an asset field; a newly made placement starts from
// 0 by either route.
void AdPlacementData::Read(Engine::AssetFields& fields, AdPlacementData& placement) {
    fields.Read("placementName", placement._placementName);
    fields.Read("frequency", placement._frequency);
    fields.Read("enableShowByPercentage", placement._enableShowByPercentage);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Data
