#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "framework/ui/states/StateManager.h"

// The sample manager: a state manager that also keeps the target its wanderer found.
class MyStateUnitTest : public TarnFramework::Core::StateManager::StateManager {
public:
    void SetTarget(Engine::Node* target) { _target = target; }
    Engine::Node* Target() const { return _target.Get(); }

private:
    Engine::Ref<Engine::Node> _target;
};
