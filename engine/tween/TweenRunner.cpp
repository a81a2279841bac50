/*
 * Owns the scheduled tweens, steps them and finds them by target. Add puts a tween in _running, or
 * in _added when it starts during a frame or step, and Sweep merges the two after each step. A
 * tween carries its own position (_later and _slot), so it can be taken out without a search; that
 * leaves a null pointer behind, which walks over the lists must skip until Sweep closes the gaps.
 * _byTarget holds raw pointers, so a tween has to be unfiled before its list entry is released.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/tween/Tweener.h"

namespace Engine {

TweenRunner& TweenRunner::Instance() {
    static TweenRunner runner;
    return runner;
}

const std::shared_ptr<Tweener>& TweenRunner::Slot(const Tweener& tween) const {
    return (tween._later ? _added : _running)[tween._slot];
}

void TweenRunner::Add(std::shared_ptr<Tweener> tween, bool duringFrame) {
    Tweener& added = *tween;
    added._later = duringFrame || _stepping;
    List& list = added._later ? _added : _running;
    added._scheduled = true;
    added._slot = list.size();
    list.push_back(std::move(tween));
    File(added);
}

void TweenRunner::File(Tweener& tween) {
    // Id 0 means no target; such tweens are not filed, so OfTarget(0) comes back empty.
    if (tween.TargetId() != 0) _byTarget[tween.TargetId()].push_back(&tween);
}

void TweenRunner::Unfile(const Tweener& tween, std::uint64_t targetId) {
    auto it = _byTarget.find(targetId);
    if (it == _byTarget.end()) return;
    std::vector<Tweener*>& filed = it->second;
    // The file's order does not matter: OfTarget sorts by the place in the lists.
    if (auto at = std::find(filed.begin(), filed.end(), &tween); at != filed.end()) {
        *at = filed.back();
        filed.pop_back();
    }
    if (filed.empty()) _byTarget.erase(it);
}

// Empties the slot instead of erasing it, because erasing would shift the later tweens and make
// their _slot wrong.
void TweenRunner::Remove(Tweener& tween) {
    Unfile(tween, tween.TargetId());
    tween._scheduled = false;
    // Freed on return at the latest, once nothing points at it any more.
    std::shared_ptr<Tweener> removed = std::move((tween._later ? _added : _running)[tween._slot]);
}

void TweenRunner::Detach(Tweener& tween) {
    if (tween._scheduled) Remove(tween);
}

void TweenRunner::Drop(Tweener& tween) {
    if (tween._scheduled && !_stepping) Remove(tween);
}

void TweenRunner::Refile(Tweener& tween, std::uint64_t oldTargetId) {
    // An unscheduled tween is in no file; Add files it under whatever target it has by then.
    if (!tween._scheduled) return;
    Unfile(tween, oldTargetId);
    File(tween);
}

void TweenRunner::Step(float seconds) {
    struct Walk {
        bool& stepping;
        explicit Walk(bool& flag) : stepping(flag) { stepping = true; }
        ~Walk() { stepping = false; }
    };
    {
        Walk walk(_stepping);
        // Callbacks may start, kill or complete tweens: the list is only walked by index over what
        // was there at the start, and nothing leaves it until the walk is over.
        std::size_t count = _running.size();
        for (std::size_t i = 0; i < count; ++i) {
            // This copy keeps the tween alive through Advance even if its callback detaches it,
            // which empties the slot.
            std::shared_ptr<Tweener> t = _running[i];
            if (t) t->Advance(seconds);
        }
    }
    Sweep();
}

void TweenRunner::Sweep() {
    // Freed once the lists are whole again: what an ended tween holds may call back in here.
    List ended;
    auto keep = [this, &ended](std::shared_ptr<Tweener>& t) {
        if (!t) return false;
        if (t->IsActive()) return true;
        Unfile(*t, t->TargetId());
        t->_scheduled = false;
        ended.push_back(std::move(t));
        return false;
    };
    // Closes the gaps in place and keeps the order: from [A, null, B], A stays at 0, B moves from
    // 2 to 1 and the list shrinks to 2. A waiting C then gets slot 2.
    std::size_t kept = 0;
    for (auto& t : _running)
        if (keep(t)) {
            t->_slot = kept;
            if (&_running[kept] != &t) _running[kept] = std::move(t);
            ++kept;
        }
    _running.resize(kept);
    for (auto& t : _added)
        if (keep(t)) {
            // _later and _slot change together, since Slot and Remove need both to find the entry.
            t->_later = false;
            t->_slot = _running.size();
            _running.push_back(std::move(t));
        }
    _added.clear();
}

void TweenRunner::Clear() {
    List gone = std::move(_running);
    gone.insert(gone.end(), std::make_move_iterator(_added.begin()), std::make_move_iterator(_added.end()));
    _running.clear();
    _added.clear();
    _byTarget.clear();
    // Without this, a later Drop or Detach through a kept pointer would index into the emptied
    // lists.
    for (auto& t : gone)
        if (t) t->_scheduled = false;
}

std::vector<std::shared_ptr<Tweener>> TweenRunner::OfTarget(std::uint64_t targetId) const {
    auto it = _byTarget.find(targetId);
    if (it == _byTarget.end()) return {};
    std::vector<Tweener*> filed = it->second;
    // Puts _running before _added, then goes by slot: _running slot 5 comes before _added slot 0.
    std::sort(filed.begin(), filed.end(), [](const Tweener* a, const Tweener* b) {
        return a->_later != b->_later ? b->_later : a->_slot < b->_slot;
    });
    std::vector<std::shared_ptr<Tweener>> tweens;
    tweens.reserve(filed.size());
    for (const Tweener* t : filed) tweens.push_back(Slot(*t));
    return tweens;
}

std::vector<std::shared_ptr<Tweener>> TweenRunner::All() const {
    std::vector<std::shared_ptr<Tweener>> tweens;
    tweens.reserve(_running.size() + _added.size());
    for (const List* list : {&_running, &_added})
        for (const auto& t : *list)
            if (t) tweens.push_back(t);
    return tweens;
}

bool TweenRunner::AnyActive(std::uint64_t targetId) const {
    auto it = _byTarget.find(targetId);
    // Ended tweens can stay filed until Sweep, so being filed does not prove a tween active.
    return it != _byTarget.end() &&
           std::any_of(it->second.begin(), it->second.end(), [](const Tweener* t) { return t->IsActive(); });
}

int TweenRunner::ActiveCount() const {
    int count = 0;
    for (const List* list : {&_running, &_added})
        for (const auto& t : *list)
            if (t && t->IsActive()) ++count;
    return count;
}

}  // namespace Engine
