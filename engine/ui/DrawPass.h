#pragma once

#include "engine/render/Placement.h"

namespace Engine {

class DrawOrder;
class Node;
class Painter;

// Walks the passes of a draw order and hands their graphics to a painter.
//
// Each pass: a node, then its children in sibling order, so later siblings lie on top, leaving
// out the subtrees the order cuts. Only active nodes are drawn; a CanvasGroup's alpha
// multiplies into everything below it, the groups above a pass's node included; a RectMask
// clips its subtree to its rectangle (a mask above a pass's node does not clip that pass).
// A solid-colour camera's first pass starts by filling the canvas with its background colour.
class DrawPass {
public:
    static void Draw(Painter& painter, const DrawOrder& order);
    // The node's rectangle and its map to the canvas.
    static Placement PlacementOf(const Node& node);

private:
    static void DrawNode(Painter& painter, const DrawOrder& order, const Node& node, float alpha);
    // The product of the enabled groups' alphas above the node.
    static float AlphaAbove(const Node& node);
};

}  // namespace Engine
