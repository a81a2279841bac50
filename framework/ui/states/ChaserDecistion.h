#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "framework/ui/states/IDecision.h"

// Looks for a target while it has none: when a circle of radius 100 at the canvas origin meets
// no raycast target, it makes an empty scene object "sdad" in the active scene and takes that.
// Says yes once it has a target, handing it to a wandering state.
class ChaserDecistion final : public TarnFramework::Core::StateManager::IDecision {
public:
    static constexpr float _SEARCH_RADIUS = 100;

    explicit ChaserDecistion(Engine::Node* player) : _player(player) {}
    void Update(TarnFramework::Core::StateManager::IState& state) override;
    bool Decision(TarnFramework::Core::StateManager::IState& state) override;

private:
    Engine::Ref<Engine::Node> _player;
    bool _hasTarget = false;
    Engine::Ref<Engine::Node> _target;
};
