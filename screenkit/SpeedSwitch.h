#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "profile/DealSpeed.h"

namespace Engine {
class Node;
}

// The dealing speed's switch, shared by the settings screen and the table's pause dialog: one
// option per speed, the stored one marked. A tap on an option stores that speed at once; the
// table's next command list plays at it. Each showing marks what is stored, so the two screens
// always agree.
//
// Layout: references "_options" (one node with a Button and a caption Label per speed, in the
// order Normal, Fast, Instant) and "_marks" (what marks each option as the chosen one).
class SpeedSwitch : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void OnEnable() override;

    void Choose(DealSpeed speed);

private:
    void Mark(DealSpeed chosen);

    std::vector<Engine::Node*> _options;
    std::vector<Engine::Node*> _marks;
};
