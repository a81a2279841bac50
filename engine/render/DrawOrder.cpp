/*
 * Flattens scene trees into an ordered list of subtrees to draw. Add walks the trees with Collect,
 * which gathers cameras, segments and cuts, then sorts the segments by camera rank and sorting
 * order and appends them as passes. Cameras and segments are scratch for one call, while passes
 * and cuts build up over calls until Clear.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "engine/render/Camera.h"
#include "engine/render/CanvasSorting.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Engine {

void DrawOrder::Clear() {
    _passes.clear();
    _cuts.clear();
}

bool DrawOrder::IsCut(const Node& node) const {
    // Trees without cameras or sorting orders, the usual case, pay no search per node.
    return !_cuts.empty() && std::binary_search(_cuts.begin(), _cuts.end(), &node, std::less<const Node*>());
}

void DrawOrder::KeepCamera(const Camera* camera) {
    std::erase_if(_passes, [camera](const Pass& pass) { return pass.camera != camera; });
}

void DrawOrder::Add(const std::vector<Scene*>& scenes) {
    _cameras.clear();
    _segments.clear();
    for (const Scene* scene : scenes)
        for (const auto& root : scene->Roots()) Collect(*root, -1, true);

    // Rank of each camera by depth; tree order settles ties, and no camera comes after them all.
    std::vector<int> byDepth(_cameras.size());
    std::iota(byDepth.begin(), byDepth.end(), 0);
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [this](int a, int b) { return _cameras[a]->depth < _cameras[b]->depth; });
    // Turns the sorted list round, from rank-to-camera into camera-to-rank: depths 3, 1, 2 give
    // byDepth 1, 2, 0 and ranks 2, 0, 1.
    _cameraRanks.assign(_cameras.size(), 0);
    for (std::size_t rank = 0; rank < byDepth.size(); ++rank)
        _cameraRanks[static_cast<std::size_t>(byDepth[rank])] = static_cast<int>(rank);
    const int noCamera = static_cast<int>(_cameras.size());
    auto rankOf = [&](const Segment& s) { return s.camera < 0 ? noCamera : _cameraRanks[s.camera]; };
    std::stable_sort(_segments.begin(), _segments.end(), [&](const Segment& a, const Segment& b) {
        const int rankA = rankOf(a), rankB = rankOf(b);
        return rankA != rankB ? rankA < rankB : a.sortingOrder < b.sortingOrder;
    });

    int previousCamera = -1;
    for (const Segment& segment : _segments) {
        const Camera* camera = segment.camera < 0 ? nullptr : _cameras[segment.camera];
        // The sort has put each camera's segments side by side, so a change of index marks its
        // first pass, whichever node that is.
        const bool first = segment.camera >= 0 && segment.camera != previousCamera;
        previousCamera = segment.camera;
        _passes.push_back(
            {segment.node, camera, first && camera->clearFlags == CameraClearFlags::SolidColor});
    }
    // Cuts of earlier groups are in the list too, so all of it is sorted again; the binary search
    // in IsCut needs this same order.
    std::sort(_cuts.begin(), _cuts.end(), std::less<const Node*>());
}

void DrawOrder::Collect(Node& node, int camera, bool isRoot) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    const Camera* ownCamera = nullptr;
    const CanvasSorting* sorting = nullptr;
    for (const auto& component : node.Components()) {
        if (auto* found = dynamic_cast<const Camera*>(component.get()))
            ownCamera = ownCamera ? ownCamera : found;
        else if (auto* order = dynamic_cast<const CanvasSorting*>(component.get()); order && order->Enabled())
            sorting = sorting ? sorting : order;
    }
    const bool starts = isRoot || ownCamera || sorting;
    // Noted before the test for a disabled camera, so that the parent's pass leaves that subtree
    // out although it gets no pass. A root has no parent pass to be cut from.
    if (starts && !isRoot) _cuts.push_back(&node);
    if (ownCamera) {
        if (!ownCamera->Enabled()) return;
        // The index this camera is about to get; it replaces the inherited one for the node and
        // its descendants.
        camera = static_cast<int>(_cameras.size());
        _cameras.push_back(ownCamera);
    }
    if (starts) _segments.push_back({&node, camera, sorting ? sorting->sortingOrder : 0});
    for (const auto& child : node.Children()) Collect(*child, camera, false);
}

}  // namespace Engine
