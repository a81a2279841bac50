/*
 * Loads the ad configuration when the component awakes and starts the director's advertisement
 * system with it; without a configuration it logs two errors and leaves the system untouched.
 */
#include "framework/systems/ads/AdvertisementManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "framework/systems/GameDirector.h"
#include "framework/systems/ads/AdvertisementConfig.h"
#include "framework/systems/ads/AdvertisementSystem.h"
#include "services/Debugger.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements {

BJ_REGISTER_COMPONENT(AdvertisementManager);

void AdvertisementManager::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_configPath", _configPath);
}

void AdvertisementManager::Awake() {
    auto config = AdvertisementConfig::Load(_configPath);
    if (!config) {
        LogUtils::Debugger::LogError(
            "Please setting up your advertisement config via \"Create->Database->Advertisement Config\"");
        LogUtils::Debugger::LogError("Failed to boots ads system");
        return;
    }
    auto system = GameDirector::Advertiser();
    // LoadConfig copies the lists, so the local config may end with this method. It comes before
    // Run, which loads only the units the system holds by then.
    system->LoadConfig(&*config);
    system->Run();
}

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements
