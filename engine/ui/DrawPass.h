#pragma once

#include "engine/render/Placement.h"

namespace Engine {

class CoverCheck;
class DrawOrder;
class Graphic;
class Node;
class Painter;

// Walks the passes of a draw order and hands their graphics to a painter.
//
// Each pass: a node, then its children in sibling order, so later siblings lie on top, leaving
// out the subtrees the order cuts. Only active nodes are drawn; a CanvasGroup's alpha
// multiplies into everything below it; a RectMask clips its subtree to its rectangle. A pass
// that starts below groups and masks keeps their alpha and their clip.
// A solid-colour camera's first pass starts by filling the canvas with its background colour.
// What a later graphic hides whole (an opaque, solid colour over the whole viewport, outside
// any mask: a scene's black cover as it fades in) is left out, so that no texture is made and
// no pixel filled for it.
class DrawPass {
public:
    static void Draw(Painter& painter, const DrawOrder& order);
    // The node's rectangle and its map to the canvas.
    static Placement PlacementOf(const Node& node);

private:
    // Graphics before `cover` are left out; it is cleared once the walk reaches it.
    static void DrawNode(Painter& painter, const DrawOrder& order, const Node& node, float alpha,
                         const Graphic*& cover);
    // Draws a pass's node inside the alpha and the clips of the nodes above it.
    static void DrawBelowAncestors(Painter& painter, const DrawOrder& order, const Node& node,
                                   const Graphic*& cover);
    // The last graphic that covers the viewport whole, or nullptr.
    static const Graphic* LastCover(const DrawOrder& order);
    static void FindCover(CoverCheck& check, const DrawOrder& order, const Node& node, float alpha,
                          const Graphic*& cover);
};

}  // namespace Engine
