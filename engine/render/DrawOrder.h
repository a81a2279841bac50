#pragma once

#include <vector>

namespace Engine {

class Camera;
class Node;
class Scene;

// The order in which node trees are drawn, and backwards, in which they take touches: one list
// that the renderer's walk and the event system's hit-test share.
//
// A pass is one subtree. The trees of a group of scenes give, in this order:
//   - for each enabled camera, by depth (ties in tree order): the subtree of the camera's node,
//     then the subtrees under it with a sorting order of their own, by that order;
//   - then everything under no camera (each root, and each subtree with a sorting order of its
//     own), by sorting order (0 for none), in tree order where orders tie.
// A pass is cut where a nested camera or a node with an enabled CanvasSorting starts: those
// subtrees are passes of their own. A disabled camera's subtree is cut and has no pass: it is
// neither drawn nor touched. Inactive subtrees give nothing.
// Groups added later (the scene kept across loads, after the loaded ones) draw after, and take
// touches before, the groups added earlier, whatever their cameras' depths.
//
// Hazard: the passes point into the trees; build them again after the trees change.
class DrawOrder {
public:
    struct Pass {
        Node* node = nullptr;            // the subtree, without the cut subtrees below it
        const Camera* camera = nullptr;  // the camera it belongs to; nullptr for none
        // The first pass of a solid-colour camera: the canvas is filled with the camera's
        // background colour before it is drawn.
        bool fillsCanvas = false;
    };

    // Forgets every pass (keeping the memory for the next frame).
    void Clear();
    // Appends the passes of one group: the trees of these scenes, in this order.
    void Add(const std::vector<Scene*>& scenes);

    // Drops the passes of every other camera and of no camera; the cuts stay, so the kept
    // passes still leave out the subtrees that belong to others.
    void KeepCamera(const Camera* camera);

    const std::vector<Pass>& Passes() const { return _passes; }
    // Whether the node starts a subtree that the pass of its parent leaves out.
    bool IsCut(const Node& node) const;

private:
    struct Segment {
        Node* node;
        int camera;  // index into _cameras; -1 for none
        int sortingOrder;
    };
    void Collect(Node& node, int camera, bool isRoot);

    // Scratch of the group being added.
    std::vector<const Camera*> _cameras;
    std::vector<Segment> _segments;
    std::vector<int> _cameraRanks;

    std::vector<Pass> _passes;
    std::vector<const Node*> _cuts;  // sorted by address, for look-up while walking
};

}  // namespace Engine
