/*
 * Runs a press animation and a release animation on the node's scale, driven by pointer events and
 * by the end of each tween. Idle has neither _isPressDown nor _playingEffect set; pressing and
 * releasing have both, and a button held at its pressed scale has _isPressDown alone. _isPressUp
 * remembers a release that arrives during the press animation, so the tween's end can play it.
 */
#include "framework/ui/ButtonScaleVFX.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"

namespace TarnFramework::UI::ButtonVFX {

BJ_REGISTER_COMPONENT(ButtonScaleVFX);

namespace {
void BindEase(Engine::SceneReferences& references, const char* name, Engine::Ease& ease) {
    // The text starts as the current curve's name; a name that ParseEase rejects stops the load
    // with an error giving the field and the text.
    std::string text(Engine::EaseName(ease));
    references.Bind(name, text);
    if (!Engine::ParseEase(text, ease))
        throw Engine::SceneLoadError(std::string("ButtonScaleVFX: ") + name + " names no curve: \"" + text +
                                     "\"");
}
}  // namespace

void ButtonScaleVFX::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_scaleValue", _scaleValue);
    references.Bind("_animationDuration", _animationDuration);
    BindEase(references, "_animationEaseType", _animationEaseType);
    references.Bind("_resetAnimationDuration", _resetAnimationDuration);
    BindEase(references, "_resetEaseType", _resetEaseType);
}

void ButtonScaleVFX::Start() {
    // This is the scale every release and reset returns to, so the node's own scale must be set
    // before Start.
    _initialScale = GetNode()->localScale;
    if (auto* selectable = GetNode()->GetComponent<Engine::Selectable>();
        selectable && selectable->PressedScale() != selectable->NormalScale())
        Engine::Log::Warning("ButtonScaleVFX on " + GetNode()->Path() +
                             ": its selectable has a pressed scale of its own; the two fight over the scale");
}

void ButtonScaleVFX::OnDisable() {
    // Before its Start the effect knows no scale of its own yet, and has nothing to undo.
    if (_isPressDown || _playingEffect) BackToIdle();
}

void ButtonScaleVFX::BackToIdle() {
    _animation.Kill();
    _isPressDown = false;
    _isPressUp = false;
    _playingEffect = false;
    GetNode()->localScale = _initialScale;
}

void ButtonScaleVFX::OnDownState(Engine::PointerEventData&) {
    if (_playingEffect && !_animation.IsActive()) BackToIdle();
    if (_isPressDown || _playingEffect) return;
    _playingEffect = true;
    _isPressDown = true;
    _isPressUp = false;
    Engine::Node& node = *GetNode();
    Engine::Tween::Kill(node);
    // Each press starts from the node's own scale, whatever a stopped tween left behind.
    node.localScale = _initialScale;
    _animation = Engine::Tween::Scale(node, _scaleValue, _animationDuration)
                     .SetEase(_animationEaseType)
                     .OnComplete([this] {
                         _playingEffect = false;
                         // With the finger still down nothing more happens here: the effect stays
                         // at the pressed scale until OnUpState plays the release.
                         if (_isPressUp) PlayRelease();
                     });
}

void ButtonScaleVFX::OnUpState(Engine::PointerEventData&) {
    _isPressUp = true;
    // During the press animation only the flag above is kept; a release without a press ends here
    // too.
    if (!_isPressDown || _playingEffect) return;
    Engine::Tween::Kill(*GetNode());
    GetNode()->localScale = {_scaleValue, _scaleValue, _scaleValue};
    PlayRelease();
}

void ButtonScaleVFX::PlayRelease() {
    _playingEffect = true;
    _animation = Engine::Tween::Scale(*GetNode(), _initialScale, _resetAnimationDuration)
                     .SetEase(_resetEaseType)
                     .OnComplete([this] {
                         // The press counts as over only now, which is why OnDownState ignores
                         // presses during the release.
                         _isPressDown = false;
                         _playingEffect = false;
                     });
}

}  // namespace TarnFramework::UI::ButtonVFX
