/*
 * Drives the sample network's ad objects and turns their events into calls on the callback, all of
 * which pass through Tell. Each banner or interstitial load makes a new ad object, while the
 * rewarded video is one shared object that gets its listeners once, at the first load. A banner's
 * showing and hiding are reported by the methods here; the closing of a full-screen ad arrives as
 * an event, which also starts the next load.
 */
#include "framework/systems/ads/SampleAdvertisement.h"

#include "framework/systems/ads/IAdvertisementDelegate.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Implementation {

// The shared video object can outlive this back end, and its listeners hold a bare this, so they
// have to be removed here. The indexes follow the order in ListenToRewardVideo; the pointer is
// null if no video was ever loaded.
SampleAdvertisement::~SampleAdvertisement() {
    if (!_rewardVideo) return;
    _rewardVideo->OnAdLoaded.RemoveListener(_rewardVideoListeners[0]);
    _rewardVideo->OnAdFailedToLoad.RemoveListener(_rewardVideoListeners[1]);
    _rewardVideo->OnAdRewarded.RemoveListener(_rewardVideoListeners[2]);
    _rewardVideo->OnAdClosed.RemoveListener(_rewardVideoListeners[3]);
}

// The callback is looked up when the event happens, not when the ad is loaded. With none set the
// event is dropped, though work such as reloading a closed ad still goes on.
void SampleAdvertisement::Tell(void (IAdvertisementDelegate::*event)()) const {
    if (_callback != nullptr) (_callback->*event)();
}

void SampleAdvertisement::LoadBanner(std::string_view adsId, Data::AdPosition pos) {
    using Platform::Ads::AdPosition;
    // Replaces the banner of an earlier load; any position other than Top becomes Bottom.
    _banner = Platform::Ads::BannerView::Create(
        std::string(adsId), Platform::Ads::AdSize::SmartBanner,
        pos == Data::AdPosition::Top ? AdPosition::Top : AdPosition::Bottom);
    // The sample banner would show itself once loaded; here the system decides.
    _banner->Hide();
    // The listeners go on before LoadAd, so an outcome reported during that call is not missed.
    _banner->OnAdLoaded.AddListener([this] { Tell(&IAdvertisementDelegate::OnBannerAdLoaded); });
    _banner->OnAdFailedToLoad.AddListener(
        [this](const std::string&) { Tell(&IAdvertisementDelegate::OnBannerAdFailedToLoad); });
    _banner->LoadAd();
}

bool SampleAdvertisement::IsBannerReady() const {
    return _banner && _banner->IsLoaded();
}

bool SampleAdvertisement::IsBannerShowing() const {
    return _banner && _banner->IsShowing();
}

void SampleAdvertisement::ShowBanner() {
    // Leaving early without an event keeps OnBannerAdShow for a real change from hidden to shown.
    if (!IsBannerReady() || IsBannerShowing()) return;
    _banner->Show();
    Tell(&IAdvertisementDelegate::OnBannerAdShow);
}

void SampleAdvertisement::HideBanner() {
    if (!IsBannerShowing()) return;
    _banner->Hide();
    Tell(&IAdvertisementDelegate::OnBannerAdDismiss);
}

void SampleAdvertisement::LoadInterstitial(std::string_view adsId) {
    _interstitial = Platform::Ads::InterstitialAd::Create(std::string(adsId));
    Platform::Ads::InterstitialAd& ad = *_interstitial;
    ad.OnAdLoaded.AddListener([this] { Tell(&IAdvertisementDelegate::OnInterstitialLoaded); });
    ad.OnAdFailedToLoad.AddListener(
        [this](const std::string&) { Tell(&IAdvertisementDelegate::OnInterstitialFailedToLoad); });
    ad.OnAdClosed.AddListener([this] {
        // The next load is requested before the dismissal is told; the ad still has the unit id
        // given to Create.
        _interstitial->LoadAd();
        Tell(&IAdvertisementDelegate::OnInterstitialDismiss);
    });
    ad.LoadAd();
}

bool SampleAdvertisement::IsInterstitialReady() const {
    return _interstitial && _interstitial->IsLoaded();
}

bool SampleAdvertisement::IsInterstitialShowing() const {
    return _interstitial && _interstitial->IsShowing();
}

void SampleAdvertisement::ShowInterstitial(std::string_view) {
    // The event is sent only if Show returns true, so a refused show is silent.
    if (_interstitial && _interstitial->Show()) Tell(&IAdvertisementDelegate::OnInterstitialShow);
}

void SampleAdvertisement::ListenToRewardVideo() {
    // Shared ownership keeps the video object alive until the destructor has taken the listeners
    // off.
    _rewardVideo = Platform::Ads::RewardBasedVideoAd::Instance().shared_from_this();
    _rewardVideoListeners[0] =
        _rewardVideo->OnAdLoaded.AddListener([this] { Tell(&IAdvertisementDelegate::OnRewardLoaded); });
    _rewardVideoListeners[1] = _rewardVideo->OnAdFailedToLoad.AddListener(
        [this](const std::string&) { Tell(&IAdvertisementDelegate::OnRewardFailedToLoad); });
    _rewardVideoListeners[2] = _rewardVideo->OnAdRewarded.AddListener([this] {
        _rewardEarned = true;
        Tell(&IAdvertisementDelegate::OnRewardDidReward);
    });
    _rewardVideoListeners[3] = _rewardVideo->OnAdClosed.AddListener([this] { OnRewardVideoClosed(); });
}

void SampleAdvertisement::OnRewardVideoClosed() {
    // The flag is read and cleared before the reload and the callbacks, so the next video starts
    // unearned. Closed early, a video gives OnRewardSkipped, then OnRewardDismiss; closed after
    // its reward, only OnRewardDismiss.
    const bool earned = _rewardEarned;
    _rewardEarned = false;
    _rewardVideo->LoadAd(_rewardVideoUnit);
    if (!earned) Tell(&IAdvertisementDelegate::OnRewardSkipped);
    Tell(&IAdvertisementDelegate::OnRewardDismiss);
}

void SampleAdvertisement::LoadRewardAds(std::string_view adsId) {
    // Listening again at each load would report every event twice after the second one.
    if (!_rewardVideo) ListenToRewardVideo();
    // Kept as an own copy because the reload after closing needs it long after the caller's view
    // may be gone.
    _rewardVideoUnit = std::string(adsId);
    _rewardVideo->LoadAd(_rewardVideoUnit);
}

bool SampleAdvertisement::IsRewardAdsReady() const {
    return _rewardVideo && _rewardVideo->IsLoaded();
}

bool SampleAdvertisement::IsRewardAdShowing() const {
    return _rewardVideo && _rewardVideo->IsShowing();
}

void SampleAdvertisement::ShowRewardAds(std::string_view) {
    if (_rewardVideo && _rewardVideo->Show()) Tell(&IAdvertisementDelegate::OnRewardShow);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Implementation
