/*
 * Scene controllers and an animator state that write what happens to them into one shared list of
 * lines. The controller callbacks go through Note, which puts the node's name first; the state
 * adds its own line on entering. The list lives as long as the process, so lines from earlier
 * scenes stay in it until it is emptied.
 */
#include "TestComponents.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"

namespace ScenesTest {

BJ_REGISTER_COMPONENT(RecordingController);
BJ_REGISTER_STATE_BEHAVIOUR(JournalState);

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void RecordingController::Note(std::string_view what, const std::any& data) const {
    std::string line = GetNode()->Name() + ": " + std::string(what);
    // The pointer form of any_cast gives null for an empty any and for another type, a const char*
    // included, so such data adds nothing to the line.
    if (const auto* text = std::any_cast<std::string>(&data)) line += " " + *text;
    Journal().push_back(line);
}

void RecordingController::OnSceneLoaded(const std::any& data) {
    Note("OnSceneLoaded", data);
}
void RecordingController::OnSceneUnLoaded() {
    Note("OnSceneUnLoaded");
}
void RecordingController::OnSceneAdded(TarnSceneController* child) {
    Note("OnSceneAdded " + child->GetNode()->Name());
}
void RecordingController::OnSceneRemoved(const std::any& data) {
    Note("OnSceneRemoved", data);
}
void RecordingController::OnSceneBeingActive(const std::any& data) {
    Note("OnSceneBeingActive", data);
}
void RecordingController::OnSceneBeingDeactive() {
    Note("OnSceneBeingDeactive");
}

void JournalState::OnStateEnter(Engine::Animator& animator) {
    Journal().push_back(animator.GetNode()->Name() + ": " + animator.CurrentStateName());
}

}  // namespace ScenesTest
