#pragma once

#include <vector>

#include "table/ChipBaseHolder.h"

// A bet area: the chips lying on it, most recently placed on top. The chips lie scattered
// around the centre rather than in a neat stack, as chips tossed on felt do.
class BetArea : public ChipBaseHolder {
public:
    // Chips land at a whole-unit offset in [-50, 49] on each axis from the area's centre.
    static constexpr int _SCATTER_MIN = -50;
    static constexpr int _SCATTER_END = 50;

    void BindReferences(Engine::SceneReferences& references) override;

    ChipUI* PopChip(ChipUI* chip) override;
    void AddChip(ChipUI* chipUI, Engine::Node* holder) override;

    // Most recently placed first.
    std::vector<ChipUI*> GetChips() const;
    void ClearChip() { _chipList.clear(); }
    void MoveChipToPool();
    bool IsNormalBet() const { return _isNormalBet; }

private:
    // The top of the stack is the back of the vector.
    std::vector<ChipUI*> _chipList;
    bool _isNormalBet = false;
};
