#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Component.h"
#include "framework/scenes/TarnSceneController.h"

namespace ScenesTest {

// What the scene controllers were told, in order: "Home: OnSceneAdded Popup".
std::vector<std::string>& Journal();

// Writes every callback to the journal, with the data when it is text.
class RecordingController : public TarnFramework::SceneManager::Automation::TarnSceneController {
public:
    void OnSceneLoaded(const std::any& data) override;
    void OnSceneUnLoaded() override;
    void OnSceneAdded(TarnSceneController* child) override;
    void OnSceneRemoved(const std::any& data) override;
    void OnSceneBeingActive(const std::any& data) override;
    void OnSceneBeingDeactive() override;

private:
    void Note(std::string_view what, const std::any& data = {}) const;
};

// Writes each state its animator enters to the journal ("Popup: Show"); the fixture's fade
// controllers carry it on every state.
class JournalState : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator) override;
};

}  // namespace ScenesTest
