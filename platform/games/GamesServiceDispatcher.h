#pragma once

#include "engine/scene/Component.h"

namespace Platform::Games {

// The games service's foothold in the frame loop: each frame it hands the service's queued
// completions to the game. Lives on a node kept across scene loads.
class GamesServiceDispatcher final : public Engine::Component {
public:
    void Update(float deltaSeconds) override;
};

}  // namespace Platform::Games
