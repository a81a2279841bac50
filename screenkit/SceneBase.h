#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

// Base of every screen controller: the screen fades in from black when its scene starts and
// fades out to black before the next scene loads.
class SceneBase : public Engine::Component {
public:
    static constexpr float _TIME_TRANSITION = 0.5f;  // seconds of each fade

    void BindReferences(Engine::SceneReferences& references) override;

    // Fades the black cover away, hides it, then calls `complete` (if any).
    void TransitionIn(std::function<void()> complete = {});
    // Fades the black cover in and calls `complete` (if any); the cover stays shown, so the
    // completion is where the controller loads the next scene.
    void TransitionOut(std::function<void()> complete = {});
    // Fades the black cover in, then loads `sceneName` in place of every scene: the way every
    // screen leaves for the next.
    void TransitionOutTo(const char* sceneName);
    // The black cover is on screen: the screen is fading in or on its way out.
    bool InTransition() const;

protected:
    Engine::Image* _blackLayer = nullptr;
};
