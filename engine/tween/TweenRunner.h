#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Tweener;

// The running tweens, in the order they are stepped, and the same tweens filed by the id of
// their target, so that whatever concerns one target costs what that target has.
//
// Stepping walks the list by index over what was there when the step began; tweens started
// meanwhile wait in a second list for the next step. A tween that ends, or is killed, while the
// list is walked stays in it until the walk is over; one killed outside a step leaves at once.
class TweenRunner {
public:
    static TweenRunner& Instance();

    // Started during a frame (or a step): first stepped by the next step.
    void Add(std::shared_ptr<Tweener> tween, bool duringFrame);
    // Leaves the lists without ending (a sequence takes the tween over as a step).
    void Detach(Tweener& tween);
    // After Kill: leaves the lists at once, or after the step that is walking them.
    void Drop(Tweener& tween);
    // The tween's target changed from the one with `oldTargetId` (0: none).
    void Refile(Tweener& tween, std::uint64_t oldTargetId);
    void Step(float seconds);
    void Clear();

    // The tweens of the target (or of all targets) still in the lists, in stepping order. A
    // copy: completing one may start or kill others.
    std::vector<std::shared_ptr<Tweener>> OfTarget(std::uint64_t targetId) const;
    std::vector<std::shared_ptr<Tweener>> All() const;
    bool AnyActive(std::uint64_t targetId) const;
    int ActiveCount() const;

private:
    using List = std::vector<std::shared_ptr<Tweener>>;

    const std::shared_ptr<Tweener>& Slot(const Tweener& tween) const;
    void File(Tweener& tween);
    void Unfile(const Tweener& tween, std::uint64_t targetId);
    // Takes the tween out of its list and its target's file.
    void Remove(Tweener& tween);
    // After a step: the ended tweens leave, the ones started meanwhile join the end of the list.
    void Sweep();

    List _running;
    List _added;
    std::unordered_map<std::uint64_t, std::vector<Tweener*>> _byTarget;
    bool _stepping = false;
};

}  // namespace Engine
