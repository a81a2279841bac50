/*
 * Maps a word to an ad kind by exact comparison, so case and surrounding spaces matter.
 */
#include "platform/ads/AdKind.h"

namespace Platform::Ads {

std::optional<AdKind> AdKindFromName(std::string_view name) {
    if (name == "banner") return AdKind::Banner;
    if (name == "interstitial") return AdKind::Interstitial;
    if (name == "rewarded") return AdKind::RewardedVideo;
    return std::nullopt;
}

}  // namespace Platform::Ads
