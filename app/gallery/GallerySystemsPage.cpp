/*
 * Connects a row of buttons to the director's advertisement, capture and share features and lists
 * the ad events that come back. The buttons change nothing on the page themselves: an ad event
 * reaches it through the delegate methods, which pass their names to Note, and Note trims the list
 * and redraws the label. Capture and Share are tied together only by the file at CapturePath.
 */
#include "app/gallery/GallerySystemsPage.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/ArgbPicture.h"
#include "engine/storage/DataFolder.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/systems/GameDirector.h"
#include "framework/systems/ads/AdvertisementSystem.h"

namespace Gallery {

BJ_REGISTER_COMPONENT(GallerySystemsPage);

using TarnFramework::Gameplay::GameDirector;

void GallerySystemsPage::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_interstitial", _interstitial);
    references.Bind("_rewarded", _rewarded);
    references.Bind("_banner", _banner);
    references.Bind("_hideBanner", _hideBanner);
    references.Bind("_capture", _capture);
    references.Bind("_share", _share);
    references.Bind("_events", _events);
}

void GallerySystemsPage::Awake() {
    GameDirector::Analytic()->LogScreen(ScreenName);
    GameDirector::Advertiser()->SetDelegate(this);
    // Puts "No ad event yet" on the label until the first event comes.
    ShowEvents();
}

void GallerySystemsPage::Start() {
    _interstitial->onClick.AddListener(
        [] { GameDirector::Advertiser()->ShowInterstitial(InterstitialPlacement); });
    _rewarded->onClick.AddListener([] { GameDirector::Advertiser()->ShowRewardAds(RewardPlacement); });
    _banner->onClick.AddListener([] { GameDirector::Advertiser()->ShowBanner(); });
    _hideBanner->onClick.AddListener([] { GameDirector::Advertiser()->HideBanner(); });
    _capture->onClick.AddListener([] { Capture(); });
    _share->onClick.AddListener([] { Share(); });
}

// Built anew on each call from the current data folder, so Capture and Share agree on the place.
std::filesystem::path GallerySystemsPage::CapturePath() {
    return std::filesystem::path(Engine::DataFolder::Current()->Path()) / "Captures" / "gallery.png";
}

void GallerySystemsPage::Capture() {
    const std::filesystem::path path = CapturePath();
    // The callback holds its own copy of the path and so does not depend on this call's locals.
    GameDirector::Features::CaptureScreenShot(path, nullptr, [path](const Engine::ArgbPicture& picture) {
        Engine::Log::Info("Gallery capture: " + std::to_string(picture.width) + "x" +
                          std::to_string(picture.height) + " to " + path.string());
    });
}

// With the last capture when there is one, else the text alone.
void GallerySystemsPage::Share() {
    const std::filesystem::path path = CapturePath();
    std::error_code error;
    // With an error_code the check returns false instead of throwing when the file is missing or
    // cannot be examined.
    const bool captured = std::filesystem::is_regular_file(path, error);
    GameDirector::Features::Share(ShareText, "", captured ? path.string() : "", ShareTitle);
}

void GallerySystemsPage::OnDestroy() {
    auto system = GameDirector::Advertiser();
    // Leaves the delegate alone when another object has taken this page's place.
    if (system->Delegate() == this) system->SetDelegate(nullptr);
}

void GallerySystemsPage::Note(const char* event) {
    _lastEvents.emplace_back(event);
    // One event is added per call, so dropping one is enough: the thirteenth pushes out the oldest
    // and twelve remain.
    if (_lastEvents.size() > ShownEvents) _lastEvents.pop_front();
    ShowEvents();
}

void GallerySystemsPage::ShowEvents() {
    std::string text;
    for (const std::string& event : _lastEvents) text += (text.empty() ? "" : "\n") + event;
    _events->SetText(text.empty() ? "No ad event yet" : text);
}

}  // namespace Gallery
