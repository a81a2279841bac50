#pragma once

#include <string_view>

namespace Engine {

// A component that takes the timed events of the clips its node's Animator plays. Every
// receiver on the node is offered each event; one that knows the name acts on it and says so.
// It may change the animator's parameters or destroy nodes (destruction is deferred as always).
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when this receiver handles events of that name.
    virtual bool OnAnimationEvent(std::string_view name) = 0;
};

}  // namespace Engine
