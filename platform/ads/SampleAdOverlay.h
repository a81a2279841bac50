#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
class Node;
}  // namespace Engine

namespace Platform::Ads {

// The on-screen part of a sample ad, on the root of its layout ("Scenes/Ads/..."). A full-screen
// ad counts down: an interstitial can be closed once its lock time is over; a video pays its
// reward when it has played to the end and can be closed at any time. The back key closes it
// as the close button would, and like that button does nothing before the lock time is over.
class SampleAdOverlay final : public Engine::Component {
public:
    struct Callbacks {
        std::function<void()> onRewarded;  // a video played to its end (once)
        std::function<void()> onClosed;    // closed by the player, or gone with its scene
    };

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Update(float deltaSeconds) override;
    void OnDestroy() override;
    void OnBackKey() override { Close(); }

    // `closeLockSeconds`: how long the close button stays disabled; `videoSeconds`: the video's
    // length, 0 for an ad that is no video.
    void Play(float closeLockSeconds, float videoSeconds, Callbacks callbacks);
    void Close();

private:
    void Refresh();

    Engine::Button* _closeButton = nullptr;
    Engine::Label* _countdown = nullptr;
    Engine::Node* _progressFill = nullptr;
    float _fullFillWidth = 0;  // canvas units: the authored width of the progress bar
    float _closeLockSeconds = 0;
    float _videoSeconds = 0;
    float _elapsed = 0;
    bool _rewarded = false;
    Callbacks _callbacks;
};

}  // namespace Platform::Ads
