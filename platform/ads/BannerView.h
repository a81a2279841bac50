#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "platform/ads/AdKind.h"

namespace Engine {
class Node;
}

namespace Platform::Ads {

// A banner ad unit. Once loaded it stays on screen, across scene loads, for as long as this
// object lives, unless hidden: a hidden banner stays off screen, loaded or not, until shown.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    // The sample network draws every size as the full-width smart banner.
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd();
    bool IsLoaded() const { return _loaded; }

    Engine::Event<> OnAdLoaded;
    Engine::Event<const std::string&> OnAdFailedToLoad;

    // Puts the banner on the current screen (the provider calls it after scene loads), unless
    // it is hidden.
    void Attach();
    void Hide();
    // Clears the hidden state, and puts the banner on screen if it has loaded.
    void Show();
    bool IsShowing() const { return static_cast<bool>(_overlay); }

private:
    BannerView(std::string adUnitId, AdPosition position);

    std::string _adUnitId;
    AdPosition _position;
    bool _loaded = false;
    bool _hidden = false;
    Engine::Ref<Engine::Node> _overlay;
};

}  // namespace Platform::Ads
