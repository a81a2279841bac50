#pragma once

#include "framework/ui/states/ITransition.h"

namespace Engine {
class Node;
}

// The sample transition: one ChaserDecistion and no NextState, so it never switches.
class WanderTransisToChaser final : public TarnFramework::Core::StateManager::ITransition {
public:
    explicit WanderTransisToChaser(Engine::Node* player);
};
