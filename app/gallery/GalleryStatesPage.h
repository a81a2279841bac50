#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/ui/states/ChaseState.h"
#include "framework/ui/states/MyStateUnitTest.h"
#include "framework/ui/states/WanderState.h"

namespace Engine {
class Label;
class Node;
}  // namespace Engine

namespace Gallery {

// The gallery's page of the state machine: the sample wanderer moves "_wanderer" until a
// transition of the page's own (the sample one names no state) switches it to the sample chase
// of "_target" after `WanderSeconds`. "_state" reads "Wander" or "Chase", and the switch is
// logged as "Gallery: state Chase". The page hosts the manager: Run in its Start, the manager's
// Update and LateUpdate from the engine's hooks.
// Layout refs: "_wanderer", "_target" (nodes), "_state" (Label).
class GalleryStatesPage final : public Engine::Component {
public:
    static constexpr float WanderSpeed = 40;  // canvas units per second on each axis
    static constexpr float WanderSeconds = 2;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void Update(float deltaSeconds) override;
    void LateUpdate(float deltaSeconds) override;

private:
    void ShowState();

    Engine::Node* _wanderer = nullptr;
    Engine::Node* _target = nullptr;
    Engine::Label* _state = nullptr;
    MyStateUnitTest _manager;
    std::unique_ptr<WanderState> _wander;
    std::unique_ptr<ChaseState> _chase;
    const TarnFramework::Core::StateManager::IState* _shown = nullptr;
};

}  // namespace Gallery
