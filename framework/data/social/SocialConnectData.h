#pragma once

#include "framework/data/social/SocialPlatformData.h"

namespace TarnFramework::Social::Data {

// What a game connects to: the identifiers per platform.
struct SocialConnectData {
    SocialPlatformData platformId;

    const SocialPlatformData& PlatformId() const { return platformId; }

    bool operator==(const SocialConnectData&) const = default;
};

}  // namespace TarnFramework::Social::Data
