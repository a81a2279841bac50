#pragma once

#include <string_view>

namespace Platform::Ads {

// Start-up of the advertising network for the application's identifier at the network.
class MobileAds {
public:
    static void Initialize(std::string_view appId);
};

}  // namespace Platform::Ads
