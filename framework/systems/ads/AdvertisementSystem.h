#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/systems/IBaseGameSystem.h"
#include "framework/systems/ads/AdPlacementData.h"
#include "framework/systems/ads/AdUnit.h"
#include "framework/systems/ads/IAdvertisement.h"
#include "framework/systems/ads/IAdvertisementDelegate.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements {

struct AdvertisementConfig;

// Ads from any number of back ends, one per provider: it loads each configured unit into its
// provider's back end, decides at each placement whether an ad is due, picks the first unit
// whose back end has one ready, and passes the back ends' events on to the game's delegate
// while recording the monetization analytics events (StandardEvent::Monetization) through the
// director's analytics, with a delegate or without.
//
//     system.Add<SampleAdvertisement>();          // the back ends first
//     system.LoadConfig(&*config);
//     system.Run();
//     system.ShowInterstitial("level_end");        // an ad at every third call, say
//
// Main thread only. The back ends' callback is this system; it is taken back from those still
// registered when the system goes.
class AdvertisementSystem : public IBaseGameSystem<IAdvertisement>, public IAdvertisementDelegate {
public:
    ~AdvertisementSystem() override;

    // Not owned; cleared by its owner (or set to another) before it goes.
    void SetDelegate(IAdvertisementDelegate* callback) { _delegate = callback; }
    IAdvertisementDelegate* Delegate() const { return _delegate; }

    // Each non-empty list of `config` replaces the system's own; an empty one leaves it.
    void LoadConfig(const AdvertisementConfig* config);
    // Connects the back ends registered now and loads every unit's ads into its provider's.
    void Run();
    // The first back end of `provider` in the registry's order (by type name), or none.
    std::shared_ptr<IAdvertisement> GetSystemWithProvider(std::string_view provider) const;
    void SetActivePlacement(std::string_view placement, bool isActive);

    // Every back end's banner, or only `provider`'s, where ready and not shown yet.
    void ShowBanner(std::string_view provider = {}) const;
    void HideBanner() const;
    void ShowInterstitial(std::string_view placement, std::string_view provider = {});
    void ShowRewardAds(std::string_view placement, std::string_view provider = {});
    bool IsRewardAdsReady() const;

    const std::vector<Data::AdUnit>& AdUnits() const { return _adUnitList; }
    const std::vector<Data::AdPlacementData>& Placements() const { return _adPlacement; }

    void OnBannerAdLoaded() override;
    void OnBannerAdDismiss() override;
    void OnBannerAdShow() override;
    void OnBannerAdFailedToLoad() override;
    void OnInterstitialLoaded() override;
    void OnInterstitialDismiss() override;
    void OnInterstitialShow() override;
    void OnInterstitialFailedToLoad() override;
    void OnRewardLoaded() override;
    void OnRewardShow() override;
    void OnRewardSkipped() override;
    void OnRewardDismiss() override;
    void OnRewardDidReward() override;
    void OnRewardFailedToLoad() override;

private:
    // One kind of full-screen ad, as the choice of a unit sees it.
    struct FullScreenKind {
        const std::string& (Interface::IPlatformAdId::*id)() const;
        bool (IAdvertisement::*isReady)() const;
        bool (IAdvertisement::*isShowing)() const;
    };
    struct Choice {
        std::shared_ptr<IAdvertisement> backEnd;
        std::string adId;
    };

    // Whether `placement` is due now, advancing its counter or drawing.
    bool IsPlacementDue(std::string_view placement);
    // The first unit, of `provider` if one is named, whose back end has an ad of `kind` ready and
    // not on screen.
    std::optional<Choice> Choose(const FullScreenKind& kind, std::string_view provider) const;
    static void ShowBannerOf(IAdvertisement& backEnd);
    // `forward` on the delegate, when there is one.
    void Tell(void (IAdvertisementDelegate::*forward)()) const;

    std::vector<Data::AdUnit> _adUnitList;
    std::vector<Data::AdPlacementData> _adPlacement;
    std::vector<std::string> _disablePlacement;
    IAdvertisementDelegate* _delegate = nullptr;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements
