/*
 * Owns two states and a one-way transition between them, and hosts the manager that runs them.
 * Awake builds the states, Start enters the first, and the frame hooks drive the manager, after
 * which ShowState brings the label up to date.
 */
#include "app/gallery/GalleryStatesPage.h"

#include "app/gallery/GalleryWanderTimer.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Label.h"

namespace Gallery {

BJ_REGISTER_COMPONENT(GalleryStatesPage);

void GalleryStatesPage::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_wanderer", _wanderer);
    references.Bind("_target", _target);
    references.Bind("_state", _state);
}

void GalleryStatesPage::Awake() {
    // The states take the nodes that BindReferences fills, so they cannot be built before it has
    // run.
    _wander = std::make_unique<WanderState>(_wanderer, WanderSpeed);
    _chase = std::make_unique<ChaseState>(_wanderer, _target, WanderSpeed);
    auto toChase = std::make_unique<TarnFramework::Core::StateManager::ITransition>();
    toChase->AddDecision(std::make_unique<GalleryWanderTimer>(WanderSeconds));
    toChase->NextState = _chase.get();
    _wander->AddTransition(std::move(toChase));
}

void GalleryStatesPage::Start() {
    _manager.Run(_wander.get());
    ShowState();
}

void GalleryStatesPage::Update(float) {
    _manager.Update();
    ShowState();
}

void GalleryStatesPage::LateUpdate(float) {
    _manager.LateUpdate();
}

void GalleryStatesPage::ShowState() {
    const auto* current = _manager.CurrentState();
    // _shown starts null, so the first state is written too; later calls stop here until the state
    // changes, which keeps each switch to one log line.
    if (current == _shown) return;
    _shown = current;
    const bool chasing = current == _chase.get();
    _state->SetText(chasing ? "Chase" : "Wander");
    if (chasing) Engine::Log::Info("Gallery: state Chase");
}

}  // namespace Gallery
