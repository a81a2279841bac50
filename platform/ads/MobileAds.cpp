/*
 * Makes sure the sample ad provider exists; the application identifier is used only for the log
 * line.
 */
#include "platform/ads/MobileAds.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/ads/SampleAdProvider.h"

namespace Platform::Ads {

void MobileAds::Initialize(std::string_view appId) {
    SampleAdProvider::Instance();
    Engine::Log::Info("Sample ad network started for application '" + std::string(appId) + "'");
}

}  // namespace Platform::Ads
