/*
 * Finds a target during Update and reports it from Decision, which hands it on each time it is
 * asked.
 */
#include "framework/ui/states/ChaserDecistion.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/ui/states/WanderState.h"

void ChaserDecistion::Update(TarnFramework::Core::StateManager::IState&) {
    if (_hasTarget) return;
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    // An overlap puts the search off to the next Update; without an event system the check is
    // skipped.
    if (events && events->OverlapCircle({0, 0}, _SEARCH_RADIUS)) return;
    Engine::Scene* scene = Engine::SceneManager::ActiveScene();
    if (!scene) return;
    _target = scene->CreateRoot("sdad");
    // Kept apart from the reference, so losing the node later does not start a new search.
    _hasTarget = true;
}

bool ChaserDecistion::Decision(TarnFramework::Core::StateManager::IState& state) {
    if (!_hasTarget) return false;
    if (auto* wander = dynamic_cast<WanderState*>(&state)) wander->SetTarget(_target.Get());
    return true;
}
