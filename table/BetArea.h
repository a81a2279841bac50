#pragma once

#include <map>
#include <vector>

#include "engine/math/Vector.h"
#include "table/ChipBaseHolder.h"

// A bet area: the chips lying on it, the most recently placed taken back first. They show as
// one stack by value centred on the area (ChipStack), so the amount can be read off them.
class BetArea : public ChipBaseHolder {
public:
    // Each chip is drawn a whole-unit offset in [-50, 49] on each axis, scaled by _NUDGE: a
    // stack a hand built, never quite straight.
    static constexpr int _SCATTER_MIN = -50;
    static constexpr int _SCATTER_END = 50;
    static constexpr float _NUDGE = 0.04f;
    static constexpr float _STACK_HEIGHT = 60;  // canvas units, the tallest stack the area shows

    void BindReferences(Engine::SceneReferences& references) override;

    ChipUI* PopChip(ChipUI* chip) override;
    void AddChip(ChipUI* chipUI, Engine::Node* holder) override;

    // Most recently placed first.
    std::vector<ChipUI*> GetChips() const;
    void ClearChip();
    void MoveChipToPool();
    bool IsNormalBet() const { return _isNormalBet; }

private:
    void Arrange();

    // The chip taken back first is the back of the vector.
    std::vector<ChipUI*> _chipList;
    std::map<const ChipUI*, Engine::Vector3> _nudge;
    bool _isNormalBet = false;
};
