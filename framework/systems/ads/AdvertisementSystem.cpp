/*
 * Runs two flows over the registered back ends. Outward, LoadConfig fills the lists, Run connects
 * the back ends and requests their ads, and each full-screen request passes IsPlacementDue, then
 * Choose, then the analytics start event before the back end shows it. Inward, the back ends'
 * events arrive at the On methods, which forward them through Tell and record some in analytics.
 * Back ends are looked up by provider at each use, so one added after Run can be found but is not
 * connected until Run is called again.
 */
#include "framework/systems/ads/AdvertisementSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/systems/ads/AdvertisementConfig.h"
#include "framework/systems/analytics/StandardEvent.h"
#include "services/Debugger.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements {

using Monetization = Analytics::StandardEvent::Monetization;

namespace {

const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

// The registry is still usable here, since the base is destroyed after this body. A back end that
// now has another callback keeps it.
AdvertisementSystem::~AdvertisementSystem() {
    for (const auto& [key, backEnd] : Registered())
        if (backEnd->Callback() == this) backEnd->Callback(nullptr);
}

// Copies the lists, so `config` need not outlive the call. New placements bring their own counts,
// while the names disabled earlier stay disabled.
void AdvertisementSystem::LoadConfig(const AdvertisementConfig* config) {
    if (config == nullptr) return;
    if (!config->listAds.empty()) _adUnitList = config->listAds;
    if (!config->listPlacement.empty()) _adPlacement = config->listPlacement;
}

void AdvertisementSystem::Run() {
    // Callbacks are set before any load, so an event raised during loading already reaches this
    // system.
    for (const auto& [key, backEnd] : Registered()) backEnd->Callback(this);
    for (const Data::AdUnit& unit : _adUnitList) {
        auto backEnd = GetSystemWithProvider(unit.Provider());
        if (!backEnd) continue;
        const Interface::IPlatformAdId& ids = unit.AdId();
        if (!ids.BannerAdId().empty()) backEnd->LoadBanner(ids.BannerAdId(), unit.AdMeta().BannerAdPosition);
        if (!ids.InterstitielAdId().empty()) backEnd->LoadInterstitial(ids.InterstitielAdId());
        if (!ids.RewardedAdId().empty()) backEnd->LoadRewardAds(ids.RewardedAdId());
    }
}

std::shared_ptr<IAdvertisement> AdvertisementSystem::GetSystemWithProvider(std::string_view provider) const {
    for (const auto& [key, backEnd] : Registered())
        if (backEnd->HandleProvider() == provider) return backEnd;
    return nullptr;
}

// The list holds the names that are switched off, each at most once, so a single erase is enough
// to enable one again.
void AdvertisementSystem::SetActivePlacement(std::string_view placement, bool isActive) {
    auto found = std::find(_disablePlacement.begin(), _disablePlacement.end(), placement);
    if (isActive) {
        if (found != _disablePlacement.end()) _disablePlacement.erase(found);
    } else if (found == _disablePlacement.end()) {
        _disablePlacement.emplace_back(placement);
    }
}

void AdvertisementSystem::ShowBannerOf(IAdvertisement& backEnd) {
    if (backEnd.IsBannerReady() && !backEnd.IsBannerShowing()) backEnd.ShowBanner();
}

void AdvertisementSystem::ShowBanner(std::string_view provider) const {
    if (!provider.empty()) {
        if (auto backEnd = GetSystemWithProvider(provider)) ShowBannerOf(*backEnd);
        return;
    }
    for (const auto& [key, backEnd] : Registered()) ShowBannerOf(*backEnd);
}

void AdvertisementSystem::HideBanner() const {
    for (const auto& [key, backEnd] : Registered())
        if (backEnd->IsBannerShowing()) backEnd->HideBanner();
}

// Decides and counts in one step, so call it once per request. Disabled and unknown placements
// return false uncounted.
bool AdvertisementSystem::IsPlacementDue(std::string_view placement) {
    if (std::find(_disablePlacement.begin(), _disablePlacement.end(), placement) != _disablePlacement.end())
        return false;
    auto found = std::find_if(_adPlacement.begin(), _adPlacement.end(), [placement](const auto& candidate) {
        return candidate.PlacementName() == placement;
    });
    if (found == _adPlacement.end()) return false;
    Data::AdPlacementData& data = *found;
    if (data.EnableShowByPercentage()) {
        // With `frequency` 30, a draw of 30 is due and a draw of 31 is not.
        data.CurrentFrequency(Engine::Random::Range(0, 100));
        if (data.CurrentFrequency() > data.Frequency()) return false;
    } else {
        // With `frequency` 3 the count goes 1, 2, 3: two calls return false, the third returns
        // true and resets it. At 1 or less every call is due.
        data.CurrentFrequency(data.CurrentFrequency() + 1);
        if (data.CurrentFrequency() < data.Frequency()) return false;
    }
    // The reset comes before the caller looks for an ad, so a due turn is used up even when Choose
    // finds none.
    data.CurrentFrequency(0);
    return true;
}

// The member pointers in `kind` let one loop serve interstitials and rewarded ads alike. Units are
// tried in list order, and one that does not qualify gives way to the next.
std::optional<AdvertisementSystem::Choice> AdvertisementSystem::Choose(const FullScreenKind& kind,
                                                                       std::string_view provider) const {
    for (const Data::AdUnit& unit : _adUnitList) {
        const std::string& adId = (unit.AdId().*kind.id)();
        if (adId.empty() || (!provider.empty() && unit.Provider() != provider)) continue;
        auto backEnd = GetSystemWithProvider(unit.Provider());
        if (!backEnd || !((*backEnd).*kind.isReady)() || ((*backEnd).*kind.isShowing)()) continue;
        // The id is copied and the back end shared, so the choice stays valid if the unit list or
        // the registry changes during the show.
        return Choice{std::move(backEnd), adId};
    }
    return std::nullopt;
}

void AdvertisementSystem::ShowInterstitial(std::string_view placement, std::string_view provider) {
    if (!IsPlacementDue(placement)) return;
    static constexpr FullScreenKind interstitial{&Interface::IPlatformAdId::InterstitielAdId,
                                                 &IAdvertisement::IsInterstitialReady,
                                                 &IAdvertisement::IsInterstitialShowing};
    auto choice = Choose(interstitial, provider);
    if (!choice) return;
    LogUtils::Debugger::Log(
        std::string("Ads - system.IsInterstitialReady: ") +
        TrueOrFalse(choice->backEnd->IsInterstitialReady()) +
        " -- system.IsInterstitialShowing: " + TrueOrFalse(choice->backEnd->IsInterstitialShowing()));
    Monetization::Ad_Start(placement);
    choice->backEnd->ShowInterstitial(choice->adId);
}

// The count belongs to the placement, not to the kind of ad: rewarded and interstitial requests at
// one placement advance the same count.
void AdvertisementSystem::ShowRewardAds(std::string_view placement, std::string_view provider) {
    if (!IsPlacementDue(placement)) return;
    static constexpr FullScreenKind rewarded{&Interface::IPlatformAdId::RewardedAdId,
                                             &IAdvertisement::IsRewardAdsReady,
                                             &IAdvertisement::IsRewardAdShowing};
    auto choice = Choose(rewarded, provider);
    if (!choice) return;
    Monetization::Ad_Start(placement);
    choice->backEnd->ShowRewardAds(choice->adId);
}

bool AdvertisementSystem::IsRewardAdsReady() const {
    for (const auto& [key, backEnd] : Registered())
        if (backEnd->IsRewardAdsReady()) return true;
    return false;
}

void AdvertisementSystem::Tell(void (IAdvertisementDelegate::*forward)()) const {
    if (_delegate != nullptr) (_delegate->*forward)();
}

// The event does not say whose banner loaded, so every unit with AutoShowBanner is tried;
// ShowBannerOf passes over back ends that are not ready or already showing.
void AdvertisementSystem::OnBannerAdLoaded() {
    for (const Data::AdUnit& unit : _adUnitList) {
        if (!unit.AdMeta().AutoShowBanner) continue;
        if (auto backEnd = GetSystemWithProvider(unit.Provider())) ShowBannerOf(*backEnd);
    }
    Tell(&IAdvertisementDelegate::OnBannerAdLoaded);
}

void AdvertisementSystem::OnBannerAdDismiss() {
    Tell(&IAdvertisementDelegate::OnBannerAdDismiss);
}

void AdvertisementSystem::OnBannerAdShow() {
    Tell(&IAdvertisementDelegate::OnBannerAdShow);
}

void AdvertisementSystem::OnBannerAdFailedToLoad() {
    Tell(&IAdvertisementDelegate::OnBannerAdFailedToLoad);
}

void AdvertisementSystem::OnInterstitialLoaded() {
    Tell(&IAdvertisementDelegate::OnInterstitialLoaded);
}

// Analytics is recorded before the delegate is told; the reward handlers that record do it
// afterwards.
void AdvertisementSystem::OnInterstitialDismiss() {
    Monetization::Ad_Complete();
    Tell(&IAdvertisementDelegate::OnInterstitialDismiss);
}

void AdvertisementSystem::OnInterstitialShow() {
    Tell(&IAdvertisementDelegate::OnInterstitialShow);
}

void AdvertisementSystem::OnInterstitialFailedToLoad() {
    Tell(&IAdvertisementDelegate::OnInterstitialFailedToLoad);
}

void AdvertisementSystem::OnRewardLoaded() {
    Tell(&IAdvertisementDelegate::OnRewardLoaded);
}

void AdvertisementSystem::OnRewardShow() {
    Tell(&IAdvertisementDelegate::OnRewardShow);
}

void AdvertisementSystem::OnRewardSkipped() {
    Tell(&IAdvertisementDelegate::OnRewardSkipped);
    Monetization::Ad_Skip();
}

void AdvertisementSystem::OnRewardDismiss() {
    Tell(&IAdvertisementDelegate::OnRewardDismiss);
    Monetization::Ad_Complete();
}

void AdvertisementSystem::OnRewardDidReward() {
    Tell(&IAdvertisementDelegate::OnRewardDidReward);
    Monetization::Ad_Post_Action("rewards", "give_reward");
}

// Of the three load failures only this one is recorded in analytics; the others just go to the
// delegate.
void AdvertisementSystem::OnRewardFailedToLoad() {
    Tell(&IAdvertisementDelegate::OnRewardFailedToLoad);
    Monetization::Ad_Failed();
}

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements
