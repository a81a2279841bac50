/*
 * Stands in for an ad network with a single component on a node of its own that outlives scene
 * loads. A load request waits a set time in a routine, then reports an empty string for success or
 * an error text. Loaded banners are remembered weakly and attached again after a scene load, and
 * posted events are run from Update. Two environment variables set which kinds fail and how long
 * loading takes.
 */
#include "platform/ads/SampleAdProvider.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/RewardBasedVideoAd.h"

namespace Platform::Ads {

namespace {

Engine::Ref<SampleAdProvider> _instance;

}  // namespace

SampleAdProvider& SampleAdProvider::Instance() {
    if (!_instance) {
        Engine::Node* node = Engine::SceneManager::CreateNode(std::string(NodeName));
        _instance = node->AddComponent<SampleAdProvider>();
        Engine::SceneManager::DontDestroyOnLoad(node);
    }
    return *_instance;
}

void SampleAdProvider::Awake() {
    ReadEnvironment();
    // The listener captures this object, so OnDestroy has to remove it.
    _sceneLoaded = Engine::SceneManager::AddSceneLoadedListener(
        [this](Engine::Scene&, Engine::LoadSceneMode mode) { OnSceneLoaded(mode); });
}

void SampleAdProvider::OnDestroy() {
    Engine::SceneManager::RemoveSceneLoadedListener(_sceneLoaded);
}

void SampleAdProvider::ReadEnvironment() {
    if (const char* list = std::getenv(FailVariable)) {
        std::string_view rest = list;
        // "banner,,rewarded" gives "banner", an empty word that is skipped silently, and
        // "rewarded". Spaces are not trimmed: " rewarded" is reported as unknown.
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view word = rest.substr(0, comma);
            if (auto kind = AdKindFromName(word))
                _failing.insert(*kind);
            else if (!word.empty())
                Engine::Log::Warning(std::string(FailVariable) + ": unknown ad kind '" + std::string(word) +
                                     "'");
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
    }
    if (const char* seconds = std::getenv(LoadSecondsVariable)) {
        char* end = nullptr;
        const float value = std::strtof(seconds, &end);
        // The whole text must be a number: "2s" stops before the end and an empty value converts
        // nothing, so both leave the load time unchanged.
        if (end != seconds && *end == '\0' && value >= 0)
            _loadSeconds = value;
        else
            Engine::Log::Warning(std::string(LoadSecondsVariable) + ": not a number of seconds: '" + seconds +
                                 "'");
    }
}

void SampleAdProvider::SetFailing(AdKind kind, bool fail) {
    if (fail)
        _failing.insert(kind);
    else
        _failing.erase(kind);
}

void SampleAdProvider::Load(AdKind kind, std::string_view adUnitId,
                            std::function<void(const std::string& error)> done) {
    // The identifier is copied because the caller's view may be gone when the wait ends. Failure
    // is looked up at that moment too, so SetFailing still affects loads already under way.
    auto report = [this, kind, unit = std::string(adUnitId), done = std::move(done)] {
        done(IsFailing(kind) ? "No fill for ad unit '" + unit + "': the sample ad network was told to fail"
                             : "");
    };
    Engine::RoutineScheduler::Start(*this, LoadAfter(_loadSeconds, std::move(report)));
}

// The parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle after the wait.
Engine::Routine SampleAdProvider::LoadAfter(float seconds, std::function<void()> done) {
    co_await Engine::WaitSeconds{seconds};
    done();
}

void SampleAdProvider::Post(std::function<void()> event) {
    _posted.push_back(std::move(event));
}

void SampleAdProvider::Update(float) {
    // Events posted by these events wait for the next frame.
    std::vector<std::function<void()>> events;
    // Swapping first leaves _posted empty, so an event that posts another does not disturb the
    // loop below.
    events.swap(_posted);
    for (auto& event : events) event();
}

Engine::Node* SampleAdProvider::ShowLayout(std::string_view layout) {
    return Engine::SceneLoader::Instantiate(layout, nullptr);
}

void SampleAdProvider::KeepOnScreen(std::weak_ptr<BannerView> banner) {
    _banners.push_back(std::move(banner));
}

void SampleAdProvider::OnSceneLoaded(Engine::LoadSceneMode mode) {
    if (mode != Engine::LoadSceneMode::Single) return;
    // Entries whose banner has been destroyed are dropped here, which keeps the list from growing
    // over many scene loads.
    std::erase_if(_banners, [](const std::weak_ptr<BannerView>& banner) { return banner.expired(); });
    for (auto& banner : _banners)
        if (auto live = banner.lock()) live->Attach();
}

RewardBasedVideoAd& SampleAdProvider::RewardVideo() {
    // Made on first request and then shared by every caller, so a new load replaces the ad unit
    // for all of them.
    if (!_rewardVideo) _rewardVideo = std::make_shared<RewardBasedVideoAd>();
    return *_rewardVideo;
}

BJ_REGISTER_COMPONENT(SampleAdProvider);

}  // namespace Platform::Ads
