/*
 * Loads the banner, the interstitial and the rewarded video, and keeps the last two supplied by
 * asking for another after a failure or a close. Load reads the settings first because the
 * requests take their ad IDs from them. The interstitial is a new object each time, with its
 * handlers moved along, whereas the rewarded video is one shared object that is loaded repeatedly.
 * Interstitials are paced by a counter against a random interval; the video's progress is passed
 * on as messenger events.
 */
#include "monetisation/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Object.h"
#include "platform/ads/AdKind.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "services/KeptInstance.h"
#include "services/TarnMessenger.h"

using TarnFramework::Messenger::TarnMessenger;

AdsManager& AdsManager::GetInstance() {
    return *TarnFramework::Singleton::KeptInstance<AdsManager>::GetOrCreate("AdsManager");
}

void AdsManager::Load() {
    // The flag is set before any work, so a second call returns without creating the ads or adding
    // the handlers again.
    if (_initialized) return;
    _initialized = true;
    _adsSetting = AdsSetting::LoadAsset();
    Platform::Ads::MobileAds::Initialize(_adsSetting->AndroidAppID);
    RequestBanner();
    InitFullBanner();
    InitRewardAds();
    _countNumberShowAds = 0;
    // Drawn after the settings are loaded, since GetNumberShowAds returns 0 without them.
    _numberNextShowAds = GetNumberShowAds();
}

void AdsManager::RequestBanner() {
    if (_bannerView) return;
    _bannerView = Platform::Ads::BannerView::Create(
        _adsSetting->AndroidBannerID, Platform::Ads::AdSize::SmartBanner, Platform::Ads::AdPosition::Bottom);
    _bannerView->OnAdLoaded.AddListener([this] { _bannerView_OnAdLoaded(); });
    _bannerView->OnAdFailedToLoad.AddListener(
        [this](const std::string& message) { _bannerView_OnAdFailedToLoad(message); });
    _bannerView->LoadAd();
}

void AdsManager::_bannerView_OnAdLoaded() {
    Engine::Log::Info("_bannerView_OnAdLoaded: ");
}

void AdsManager::_bannerView_OnAdFailedToLoad(const std::string& message) {
    Engine::Log::Info("_bannerView_OnAdFailedToLoadL: " + message);
}

void AdsManager::InitFullBanner() {
    _interstitial = Platform::Ads::InterstitialAd::Create(_adsSetting->AndroidIntertitialID);
    // The three tokens belong to the interstitial just created and overwrite those of the one
    // before. Its handlers must therefore be removed before this method runs again, which both the
    // failure and the close path do.
    _interstitialListeners[0] = _interstitial->OnAdLoaded.AddListener([this] { OnFullBannerLoaded(); });
    _interstitialListeners[1] = _interstitial->OnAdFailedToLoad.AddListener(
        [this](const std::string& message) { OnFullBannerFailToLoad(message); });
    _interstitialListeners[2] = _interstitial->OnAdClosed.AddListener([this] { OnFullBannerClose(); });
    _interstitial->LoadAd();
}

void AdsManager::OnFullBannerLoaded() {}

void AdsManager::OnFullBannerFailToLoad(const std::string&) {
    Engine::RoutineScheduler::Start(*this, ReloadFullBanner());
}

Engine::Routine AdsManager::ReloadFullBanner() {
    // The failed ad's handlers come off before the wait, so it cannot start a second reload while
    // this one is pending.
    UnsubscribeInterstitial();
    co_await Engine::WaitSeconds{_RELOAD_SECONDS};
    InitFullBanner();
}

// A closed interstitial is replaced at once, without the delay used after a failure.
void AdsManager::OnFullBannerClose() {
    UnsubscribeInterstitial();
    InitFullBanner();
}

void AdsManager::UnsubscribeInterstitial() {
    if (!_interstitial) return;
    _interstitial->OnAdLoaded.RemoveListener(_interstitialListeners[0]);
    _interstitial->OnAdFailedToLoad.RemoveListener(_interstitialListeners[1]);
    _interstitial->OnAdClosed.RemoveListener(_interstitialListeners[2]);
}

void AdsManager::RequestInterstitial() {
    // The comparison is strict: with an interval of 3, four calls raise the counter to 4 and the
    // fifth takes this branch. The counter restarts and a new interval is drawn even when no ad is
    // loaded, so a missed turn is not made up at the next round.
    if (_numberNextShowAds < _countNumberShowAds) {
        _countNumberShowAds = 0;
        _numberNextShowAds = GetNumberShowAds();
        if (_interstitial && _interstitial->IsLoaded()) _interstitial->Show();
        return;
    }
    _countNumberShowAds += 1;
}

std::int32_t AdsManager::GetNumberShowAds() const {
    // Without settings the interval is 0. With a minimum of 2 and a maximum of 5 the draw gives 2,
    // 3 or 4.
    if (_adsSetting == nullptr) return 0;
    return Engine::Random::Range(_adsSetting->MinShowFullScreen, _adsSetting->MaxShowFullScreen);
}

std::int64_t AdsManager::GetRewardInMenu() const {
    return _adsSetting == nullptr ? 0 : _adsSetting->RewardCoinMenu;
}

void AdsManager::InitRewardAds() {
    _rewardVideoAd = Platform::Ads::RewardBasedVideoAd::Instance().shared_from_this();
    RequestRewardAds();
    // These handlers are added once and serve every later load, because RequestRewardAds reuses
    // the same video object.
    _rewardVideoListeners[0] =
        _rewardVideoAd->OnAdLoaded.AddListener([this] { HandleRewardBasedVideoLoaded(); });
    _rewardVideoListeners[1] = _rewardVideoAd->OnAdFailedToLoad.AddListener(
        [this](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); });
    _rewardVideoListeners[2] =
        _rewardVideoAd->OnAdRewarded.AddListener([this] { HandleRewardBasedVideoRewarded(); });
    _rewardVideoListeners[3] =
        _rewardVideoAd->OnAdClosed.AddListener([this] { HandleRewardBasedVideoClosed(); });
    _rewardVideoListeners[4] = _rewardVideoAd->OnAdLeavingApplication.AddListener(
        [this] { HandleRewardBasedVideoLeftApplication(); });
}

void AdsManager::RequestRewardAds() {
    _rewardVideoAd->LoadAd(_adsSetting->AndroidRewardVideoID);
}

void AdsManager::ShowRewardVideo() {
    if (_rewardVideoAd && _rewardVideoAd->IsLoaded()) _rewardVideoAd->Show();
}

void AdsManager::HandleRewardBasedVideoLoaded() {
    // The flag changes before the broadcast, so a listener that asks AllowWatchRewardAds during
    // the event gets the same answer as the event carries.
    _allowWatchRewardAds = true;
    TarnMessenger::BroadCast("RewardAdsVideoCallback", true);
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string&) {
    _allowWatchRewardAds = false;
    TarnMessenger::BroadCast("RewardAdsVideoCallback", false);
    // Listeners are told at once that no video is available; the new request follows only after
    // the delay.
    Engine::RoutineScheduler::Start(*this, ReloadRewardVideoAfterFail());
}

Engine::Routine AdsManager::ReloadRewardVideoAfterFail() {
    co_await Engine::WaitSeconds{_RELOAD_SECONDS};
    RequestRewardAds();
}

// Only announces the reward. Availability is left as it is here and is withdrawn when the video
// closes.
void AdsManager::HandleRewardBasedVideoRewarded() {
    TarnMessenger::BroadCast("WatchRewardAdsSuccess");
}

void AdsManager::HandleRewardBasedVideoClosed() {
    // Closing is announced while the flag still holds its old value, and the loss of availability
    // follows as a separate event.
    TarnMessenger::BroadCast("CloseRewardVideo");
    _allowWatchRewardAds = false;
    TarnMessenger::BroadCast("RewardAdsVideoCallback", false);
    // The next video is requested last, so that its "loaded" event cannot be overwritten by the
    // false set and sent above.
    RequestRewardAds();
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {}

void AdsManager::UnsubscribeRewardVideo() {
    // There is no video object until Load has run, so a manager destroyed before that has nothing
    // to remove.
    if (!_rewardVideoAd) return;
    _rewardVideoAd->OnAdLoaded.RemoveListener(_rewardVideoListeners[0]);
    _rewardVideoAd->OnAdFailedToLoad.RemoveListener(_rewardVideoListeners[1]);
    _rewardVideoAd->OnAdRewarded.RemoveListener(_rewardVideoListeners[2]);
    _rewardVideoAd->OnAdClosed.RemoveListener(_rewardVideoListeners[3]);
    _rewardVideoAd->OnAdLeavingApplication.RemoveListener(_rewardVideoListeners[4]);
}

void AdsManager::OnDestroy() {
    // The network's video object outlives this component: its events must not reach a
    // destroyed manager.
    UnsubscribeRewardVideo();
    UnsubscribeInterstitial();
}
