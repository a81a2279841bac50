#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/scenes/TarnSceneAnimator.h"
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

// A state machine whose clips end `frames` frames after a trigger (never when negative), by
// calling the fade's end event; triggers go to the journal ("Popup: IsShow").
class FakeAnimator : public Engine::Component, public TarnFramework::SceneManager::Motion::TarnSceneAnimator {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Update(float deltaSeconds) override;

    void SetBool(std::string_view name, bool value) override;
    bool GetBool(std::string_view name) const override;
    void SetTrigger(std::string_view name) override;

private:
    int _frames = 3;
    int _left = -1;
    bool _complete = false;
};

}  // namespace ScenesTest
