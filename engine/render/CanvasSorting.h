#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Gives its node's subtree a drawing order of its own among the subtrees drawn by the same
// camera (or, under no camera, among everything under no camera): higher orders draw later and
// take touches first; equal orders keep tree order. Subtrees without one count as order 0.
// While disabled, the subtree draws with its parent as if it had none.
// Layout field: "sortingOrder".
class CanvasSorting final : public Component {
public:
    int sortingOrder = 0;

    void BindReferences(SceneReferences& references) override;
};

}  // namespace Engine
