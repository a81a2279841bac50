#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "platform/ads/AdKind.h"

namespace Engine {
class Node;
}

namespace Platform::Ads {

class BannerView;
class RewardBasedVideoAd;

// Our offline advertising network: it "loads" ads after a short wait and draws clearly
// labelled sample ads from layout files. It lives on a node kept across scene loads; every
// result and event it hands out runs on the main thread, from a routine or a frame update.
//
// Failures can be forced to watch the retry rules: the environment variable
// BLACKJACK_ADS_FAIL lists the kinds that never load ("banner,interstitial,rewarded"), and
// BLACKJACK_ADS_LOAD_SECONDS sets the loading time. Both are read when the provider starts;
// the setters below change them afterwards.
class SampleAdProvider final : public Engine::Component {
public:
    static constexpr const char* FailVariable = "BLACKJACK_ADS_FAIL";
    static constexpr const char* LoadSecondsVariable = "BLACKJACK_ADS_LOAD_SECONDS";
    static constexpr std::string_view NodeName = "SampleAdProvider";
    static constexpr std::string_view BannerLayout = "Scenes/Ads/SampleBanner";
    static constexpr std::string_view InterstitialLayout = "Scenes/Ads/SampleInterstitial";
    static constexpr std::string_view RewardedLayout = "Scenes/Ads/SampleRewarded";

    // The provider, created on first use.
    static SampleAdProvider& Instance();

    void Awake() override;
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

    // Seconds an ad takes to load (or to fail).
    float LoadSeconds() const { return _loadSeconds; }
    void SetLoadSeconds(float seconds) { _loadSeconds = seconds; }
    // Seconds before an interstitial may be closed.
    float CloseLockSeconds() const { return _closeLockSeconds; }
    void SetCloseLockSeconds(float seconds) { _closeLockSeconds = seconds; }
    // Length of a rewarded video in seconds.
    float VideoSeconds() const { return _videoSeconds; }
    void SetVideoSeconds(float seconds) { _videoSeconds = seconds; }
    void SetFailing(AdKind kind, bool fail);
    bool IsFailing(AdKind kind) const { return _failing.contains(kind); }

    // After the loading time, calls `done` with an empty text when the ad for `adUnitId` loaded,
    // otherwise with the reason it did not.
    void Load(AdKind kind, std::string_view adUnitId, std::function<void(const std::string& error)> done);
    // Runs `event` in the next frame (for events raised while the scene tree is torn down).
    void Post(std::function<void()> event);
    // Instantiates a layout on top of the current screen, as the last root of the active scene.
    Engine::Node* ShowLayout(std::string_view layout);
    // A banner to put back on screen after every single scene load while it lives.
    void KeepOnScreen(std::weak_ptr<BannerView> banner);

    // The network's one rewarded-video object.
    RewardBasedVideoAd& RewardVideo();

private:
    void ReadEnvironment();
    void OnSceneLoaded(Engine::LoadSceneMode mode);
    Engine::Routine LoadAfter(float seconds, std::function<void()> done);

    float _loadSeconds = 1.0f;
    float _closeLockSeconds = 3.0f;
    float _videoSeconds = 10.0f;
    std::set<AdKind> _failing;
    std::vector<std::function<void()>> _posted;
    std::vector<std::weak_ptr<BannerView>> _banners;
    std::shared_ptr<RewardBasedVideoAd> _rewardVideo;
    Engine::SceneLoadedHandle _sceneLoaded;
};

}  // namespace Platform::Ads
