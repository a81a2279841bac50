#pragma once

#include <vector>

#include "engine/render/Placement.h"

namespace Engine {

class Node;
class Painter;

// Walks node trees and hands their graphics to a painter.
//
// Order: a node, then its children in sibling order, so later siblings lie on top; the trees
// first root first. Only active nodes are drawn; a CanvasGroup's alpha multiplies into
// everything below it; a RectMask clips its subtree to its rectangle.
class DrawPass {
public:
    static void Draw(Painter& painter, const std::vector<Node*>& roots);
    // The node's rectangle and its map to the canvas.
    static Placement PlacementOf(const Node& node);

private:
    static void DrawNode(Painter& painter, const Node& node, float alpha);
};

}  // namespace Engine
