/*
 * Loads a banner through the sample provider and keeps its overlay node on screen. Attach is the
 * one place that creates the overlay; a finished load, Show and the provider's scene listener all
 * go through it. It does nothing while the banner is unloaded, hidden or already showing, so
 * repeated calls are harmless.
 */
#include "platform/ads/BannerView.h"

#include "engine/scene/Node.h"
#include "platform/ads/SampleAdProvider.h"

namespace Platform::Ads {

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize, AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), position));
}

BannerView::BannerView(std::string adUnitId, AdPosition position)
    : _adUnitId(std::move(adUnitId)), _position(position) {}

BannerView::~BannerView() {
    Hide();
}

void BannerView::LoadAd() {
    // A weak pointer keeps a pending load from prolonging the banner's life; if the banner is gone
    // by then, the result is dropped.
    std::weak_ptr<BannerView> weak = weak_from_this();
    SampleAdProvider::Instance().Load(AdKind::Banner, _adUnitId, [weak](const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        if (!error.empty()) {
            self->OnAdFailedToLoad.Raise(error);
            return;
        }
        // Registers with the provider on the first success only, so loading again does not add a
        // second entry.
        if (!self->_loaded) {
            self->_loaded = true;
            SampleAdProvider::Instance().KeepOnScreen(weak);
        }
        self->Attach();
        self->OnAdLoaded.Raise();
    });
}

void BannerView::Attach() {
    if (!_loaded || _hidden || _overlay) return;
    Engine::Node* overlay = SampleAdProvider::Instance().ShowLayout(SampleAdProvider::BannerLayout);
    // The layout places the bar at the bottom; a top banner mirrors its anchors.
    if (_position == AdPosition::Top) {
        for (auto& child : overlay->Children()) {
            // Both anchors take the same value, worked out from the lower one: 0 becomes 1, and an
            // offset of 50 becomes -50.
            child->anchorMin.y = child->anchorMax.y = 1 - child->anchorMin.y;
            child->pivot.y = 1 - child->pivot.y;
            child->localPosition.y = -child->localPosition.y;
        }
    }
    _overlay = overlay;
}

void BannerView::Hide() {
    _hidden = true;
    if (Engine::Node* overlay = _overlay.Get()) overlay->Destroy();
    _overlay = nullptr;
}

void BannerView::Show() {
    _hidden = false;
    Attach();
}

}  // namespace Platform::Ads
