/*
 * Keeps the chips lying on one bet area in a list whose back is the newest chip, and gives each a
 * small random offset that stays with it until it leaves. Adding or popping a chip changes the
 * list and the offsets together, then has ChipStack slide the whole stack into its new layout.
 * Emptying the area drops the bookkeeping only: the chip nodes stay where they are until other
 * code moves or collects them.
 */
#include "table/BetArea.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "table/ChipStack.h"
#include "table/ChipUI.h"
#include "table/ChipUIPool.h"

namespace {
constexpr float _TIME_TO_POOL = 0.5f;  // seconds of a lost side bet's flight to the pool
}

void BetArea::BindReferences(Engine::SceneReferences& references) {
    ChipBaseHolder::BindReferences(references);
    references.Bind("_isNormalBet", _isNormalBet);
}

ChipUI* BetArea::PopChip(ChipUI*) {
    if (_chipList.empty()) return nullptr;
    ChipUI* chip = _chipList.back();
    _chipList.pop_back();
    _nudge.erase(chip);
    chip->GetNode()->SetParent(_tempLayer, true);
    Arrange();
    return chip;
}

void BetArea::AddChip(ChipUI* chipUI, Engine::Node* holder) {
    Engine::Node* node = chipUI->GetNode();
    node->SetParent(holder, true);
    const auto x = static_cast<float>(Engine::Random::Range(_SCATTER_MIN, _SCATTER_END));
    const auto y = static_cast<float>(Engine::Random::Range(_SCATTER_MIN, _SCATTER_END));
    // A draw of -50 shifts the chip by -50 * 0.04 = -2 units and a draw of 49 by 1.96. The offset
    // is stored rather than drawn anew in Arrange, or the whole stack would jitter whenever a chip
    // came or went.
    _nudge[chipUI] = {x * _NUDGE, y * _NUDGE, 0};
    _chipList.push_back(chipUI);
    Arrange();
}

void BetArea::ClearChip() {
    _chipList.clear();
    _nudge.clear();
}

void BetArea::Arrange() {
    ChipStack::Arrange(_chipList, _STACK_HEIGHT, _TIME_MOVE, [this](const ChipUI* chip) {
        auto found = _nudge.find(chip);
        return found == _nudge.end() ? Engine::Vector3{} : found->second;
    });
}

std::vector<ChipUI*> BetArea::GetChips() const {
    return {_chipList.rbegin(), _chipList.rend()};
}

void BetArea::MoveChipToPool() {
    ChipUIPool* pool = _chipPool;
    const Engine::Vector3 target = pool->GetNode()->Position();
    for (auto chip = _chipList.rbegin(); chip != _chipList.rend(); ++chip) {
        ChipUI* view = *chip;
        // The callback holds the pool and the chip, not the area or its list, so ClearChip may run
        // while the chips are still in flight.
        Engine::Tween::Move(*view->GetNode(), target, _TIME_TO_POOL).OnComplete([pool, view] {
            pool->Collect(view);
        });
    }
}

BJ_REGISTER_COMPONENT(BetArea);
