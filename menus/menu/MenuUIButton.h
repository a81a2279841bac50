#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Node;
}  // namespace Engine

// One entry of a carousel: centred it is enabled (white, big) and reacts to a click with a
// short grey flash before it fires its event; at the side it is disabled (dark, small).
//
// Layout: reference "_icon" (the picture); field "_event", the name of the screen handler the
// entry's click is bound to (the screen controller connects it by that name).
class MenuUIButton : public Engine::Component {
public:
    enum class State { Enable = 0, Disable = 1 };

    static constexpr float _TIME_ACTION = 0.4f;  // seconds of the state change
    static constexpr float _TIME_CLICK = 0.15f;  // seconds of each half of the click flash

    // Fired at the end of the click flash.
    Engine::Event<> OnClick;

    void BindReferences(Engine::SceneReferences& references) override;

    virtual void SetState(State state, bool hasEffect);
    // A click on the entry: ignored at the side and while a flash runs.
    virtual void OnPointerClick();
    void SetScale(float big, float small);

    State CurrentState() const { return _currentState; }
    bool InActionClick() const { return _inActionClick; }
    // The handler name authored for this entry's click.
    const std::string& EventName() const { return _event; }
    float BigScale() const { return _bigScale; }
    float SmallScale() const { return _smallScale; }

protected:
    // Tags the state change's scale tween: the entry's node also carries the carousel's moves.
    static constexpr const char* _STATE_TAG = "entry-state";

    // The grey flash on `_icon`, then the event.
    void Flash();
    // Takes `state`: `image` turns `color` and `scaled` the big or small scale, over
    // _TIME_ACTION with `hasEffect`, else at once.
    void ShowState(State state, Engine::Image& image, Engine::Color color, Engine::Node& scaled,
                   bool hasEffect);

    Engine::Image* _icon = nullptr;
    std::string _event;
    bool _inActionClick = false;
    State _currentState = State::Enable;
    float _bigScale = 1.0f;
    float _smallScale = 0.8f;
};
