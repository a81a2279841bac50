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
// multiplies into everything below it; a RectMask clips its subtree to its rectangle. A pass
// that starts below groups and masks keeps their alpha and their clip.
// A solid-colour camera's first pass starts by filling the canvas with its background colour.
class DrawPass {
public:
    static void Draw(Painter& painter, const DrawOrder& order);
    // The node's rectangle and its map to the canvas.
    static Placement PlacementOf(const Node& node);

private:
    static void DrawNode(Painter& painter, const DrawOrder& order, const Node& node, float alpha);
    // Draws a pass's node inside the alpha and the clips of the nodes above it.
    static void DrawBelowAncestors(Painter& painter, const DrawOrder& order, const Node& node);
};

}  // namespace Engine
