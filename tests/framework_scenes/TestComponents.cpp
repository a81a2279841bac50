#include "TestComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "framework/scenes/TarnSceneMotionFadeInOut.h"

namespace ScenesTest {

BJ_REGISTER_COMPONENT(RecordingController);
BJ_REGISTER_COMPONENT(FakeAnimator);

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void RecordingController::Note(std::string_view what, const std::any& data) const {
    std::string line = GetNode()->Name() + ": " + std::string(what);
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

void FakeAnimator::BindReferences(Engine::SceneReferences& references) {
    references.Bind("frames", _frames);
}

void FakeAnimator::Update(float) {
    if (_left < 0 || --_left > 0) return;
    _left = -1;
    if (auto* fade = GetNode()->GetComponent<TarnFramework::SceneManager::Motion::TarnSceneMotionFadeInOut>())
        fade->OnAnimationEnd();
}

void FakeAnimator::SetBool(std::string_view name, bool value) {
    if (name == "IsComplete") _complete = value;
}

bool FakeAnimator::GetBool(std::string_view name) const {
    return name == "IsComplete" && _complete;
}

void FakeAnimator::SetTrigger(std::string_view name) {
    Journal().push_back(GetNode()->Name() + ": " + std::string(name));
    if (_frames >= 0) _left = _frames;
}

}  // namespace ScenesTest
