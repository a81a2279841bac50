/*
 * Runs the countdown, progress bar and close button of a full-screen sample ad. Play stores the
 * times and callbacks, Update advances the clock and pays the reward, and Refresh redraws
 * everything from the elapsed time. The ad ends through Close or OnDestroy, which share the
 * callbacks so that the end is reported once.
 */
#include "platform/ads/SampleAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Platform::Ads {

namespace {

// Whole seconds still to go, counted up so that "1" shows until the very end.
int SecondsLeft(float total, float elapsed) {
    // With a total of 5, 4.2 elapsed leaves 0.8 and shows 1; the maximum keeps an overrun at 0.
    return static_cast<int>(std::ceil(std::max(0.0f, total - elapsed)));
}

}  // namespace

// The parts are optional, so a layout may lack some of them; each use checks for null.
void SampleAdOverlay::BindReferences(Engine::SceneReferences& references) {
    references.BindOptional("_closeButton", _closeButton);
    references.BindOptional("_countdown", _countdown);
    references.BindOptional("_progressFill", _progressFill);
}

void SampleAdOverlay::Awake() {
    // The full width must be taken before Refresh first scales the bar, as later widths are
    // computed from it.
    if (_progressFill) _fullFillWidth = _progressFill->size.x;
    if (_closeButton) _closeButton->onClick.AddListener([this] { Close(); });
}

void SampleAdOverlay::Play(float closeLockSeconds, float videoSeconds, Callbacks callbacks) {
    _closeLockSeconds = closeLockSeconds;
    _videoSeconds = videoSeconds;
    _callbacks = std::move(callbacks);
    _elapsed = 0;
    _rewarded = false;
    Refresh();
}

void SampleAdOverlay::Update(float deltaSeconds) {
    _elapsed += deltaSeconds;
    // The flag is set before the callback runs, so the reward is paid once per Play however many
    // frames follow.
    if (_videoSeconds > 0 && !_rewarded && _elapsed >= _videoSeconds) {
        _rewarded = true;
        if (_callbacks.onRewarded) _callbacks.onRewarded();
    }
    Refresh();
}

void SampleAdOverlay::Refresh() {
    if (_closeButton) _closeButton->SetInteractable(_elapsed >= _closeLockSeconds);
    // A bar 300 wide is 90 wide after 3 of 10 seconds; the cap stops it growing past its full
    // width.
    if (_progressFill && _videoSeconds > 0)
        _progressFill->size.x = _fullFillWidth * std::min(1.0f, _elapsed / _videoSeconds);
    if (!_countdown) return;
    if (_videoSeconds > 0) {
        _countdown->SetText(_rewarded
                                ? "Reward earned - close the video"
                                : "Reward in " + std::to_string(SecondsLeft(_videoSeconds, _elapsed)) + " s");
    } else {
        _countdown->SetText(_elapsed >= _closeLockSeconds
                                ? "You can close this ad"
                                : "Close in " + std::to_string(SecondsLeft(_closeLockSeconds, _elapsed)) +
                                      " s");
    }
}

void SampleAdOverlay::Close() {
    if (_closeButton && !_closeButton->IsInteractable()) return;
    // The callbacks are moved out and cleared before the node is destroyed, so OnDestroy finds
    // nothing left to call and onClosed does not run twice.
    auto closed = std::move(_callbacks.onClosed);
    _callbacks = {};
    GetNode()->Destroy();
    if (closed) closed();
}

void SampleAdOverlay::OnDestroy() {
    // Gone with its scene while still showing: the ad ends as if closed, without a reward.
    auto closed = std::move(_callbacks.onClosed);
    _callbacks = {};
    if (closed) closed();
}

BJ_REGISTER_COMPONENT(SampleAdOverlay);

}  // namespace Platform::Ads
