#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class CameraClearFlags {
    SolidColor,  // fills the whole canvas with the background colour before drawing
    Depth,       // draws over whatever was drawn before it
};

// Draws the subtree of its node. Enabled cameras draw one after another by depth, lowest first
// (ties in tree order), before everything that lies under no camera; see DrawOrder. A disabled
// camera draws nothing of its subtree and takes no touches for it.
// Layout fields: "depth", "clearFlags" ("SolidColor" or "Depth"), "backgroundColor", "main".
class Camera final : public Component {
public:
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0, 0, 0, 1};
    // Marks the scene's main camera, for whoever looks one up; drawing ignores it.
    bool main = false;

    void BindReferences(SceneReferences& references) override;
};

}  // namespace Engine
