#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/ButtonVFX.h"

namespace TarnFramework::UI::ButtonVFX {

// Scales its node to `_scaleValue` (absolute, on all axes) while pressed and springs it back to
// its own scale on release. A quick tap plays the whole press animation, then the release; a
// press while either runs, or while held, is ignored.
//
// Switched off mid-animation, or finding its animation killed by someone else at the next press,
// it goes back to idle at its own scale: otherwise it would wait forever for an animation's end.
// Layout fields: "_scaleValue", "_animationDuration" and "_resetAnimationDuration" (seconds),
// "_animationEaseType" and "_resetEaseType" (curve names, "Linear", "OutBounce").
class ButtonScaleVFX : public ButtonVFX {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Start() override;
    void OnDisable() override;

protected:
    void OnDownState(Engine::PointerEventData& eventData) override;
    void OnUpState(Engine::PointerEventData& eventData) override;

private:
    void PlayRelease();
    void BackToIdle();

    float _scaleValue = 1;
    float _animationDuration = 0.4f;
    Engine::Ease _animationEaseType = Engine::Ease::Linear;
    float _resetAnimationDuration = 0.5f;
    Engine::Ease _resetEaseType = Engine::Ease::OutBounce;
    bool _isPressDown = false;
    Engine::Vector3 _initialScale{1, 1, 1};
    bool _playingEffect = false;
    bool _isPressUp = false;
    Engine::TweenHandle _animation;
};

}  // namespace TarnFramework::UI::ButtonVFX
