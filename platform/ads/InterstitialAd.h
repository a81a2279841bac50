#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class Node;
}

namespace Platform::Ads {

// A full-screen ad unit, shown once per load.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void LoadAd();
    bool IsLoaded() const { return _loaded; }
    // Shows the loaded ad; false (nothing shown) when none is loaded.
    bool Show();
    bool IsShowing() const { return static_cast<bool>(_overlay); }

    Engine::UiEvent<> OnAdLoaded;
    Engine::UiEvent<const std::string&> OnAdFailedToLoad;
    Engine::UiEvent<> OnAdClosed;

private:
    explicit InterstitialAd(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

    std::string _adUnitId;
    bool _loaded = false;
    Engine::Ref<Engine::Node> _overlay;
};

}  // namespace Platform::Ads
