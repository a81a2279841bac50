#pragma once

#include <optional>
#include <string_view>

namespace Platform::Ads {

// The three kinds of advertisement the game shows.
enum class AdKind { Banner, Interstitial, RewardedVideo };

// Banner sizes the provider knows: the smart banner spans the screen's width.
enum class AdSize { SmartBanner };

// Where a banner sits on the screen.
enum class AdPosition { Bottom, Top };

// "banner", "interstitial", "rewarded" (the names of the failure switch); none for other words.
std::optional<AdKind> AdKindFromName(std::string_view name);

}  // namespace Platform::Ads
