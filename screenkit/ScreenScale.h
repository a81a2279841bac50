#pragma once

namespace Engine {
class Node;
}

// How every screen fits the phone or tablet it is drawn on. The canvas keeps the reference width
// on every phone and the reference height on every tablet (Engine::Canvas), so no control has to
// shrink to fit: controls keep their size (`Large`, and `Small` while pressed), and a screen fits
// by its anchors, with the groups on its edges kept inside the canvas's safe area. What lies
// between those groups takes the height a tall phone adds.
struct ScreenScale {
    static constexpr float Large = 1.0f;
    static constexpr float Small = 0.8f;

    // Moves a group into the safe area by its vertical anchors: a group on the top edge comes
    // down below the top margin, one on the bottom edge up above the bottom margin, one stretched
    // over the height is fitted between both margins, and one anchored at the middle is centred
    // between them. For children of a node that covers the whole canvas, once, when the scene is
    // created (a second call would move the group again). A missing node is ignored.
    static void KeepInSafeArea(Engine::Node* node);
};
