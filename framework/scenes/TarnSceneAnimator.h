#pragma once

#include <string_view>

namespace TarnFramework::SceneManager::Motion {

// What a scene motion needs of an animation state machine: its named parameters. The state
// machine component implements it beside Engine::Component, on the scene's root node.
class TarnSceneAnimator {
public:
    virtual ~TarnSceneAnimator() = default;

    virtual void SetBool(std::string_view name, bool value) = 0;
    virtual bool GetBool(std::string_view name) const = 0;
    virtual void SetTrigger(std::string_view name) = 0;
};

}  // namespace TarnFramework::SceneManager::Motion
