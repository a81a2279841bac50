#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Gallery {

// Gives one scene-stack command to the scene manager when the Button on its node is tapped.
// Layout fields: "_command" (PushScene, AddScene, AddQueueScene, PopScene or PopStackScene),
// "_scene" (for the pushes and adds), "_order" (the draw position of an add, -1 on top) and
// "_times" (how often the command is given at one tap, to queue several scenes).
class GallerySceneButton final : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Start() override;

private:
    void Give() const;

    std::string _command;
    std::string _scene;
    std::int32_t _order = -1;
    std::int32_t _times = 1;
};

}  // namespace Gallery
