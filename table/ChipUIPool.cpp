/*
 * Keeps spare chips in one queue per value, reuses the oldest of the wanted value and clones the
 * requested chip when there is none. Collect files a chip under the value it has at that moment,
 * so the value decides who gets it next.
 */
#include "table/ChipUIPool.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "table/ChipUI.h"

ChipUI* ChipUIPool::Pop(const ChipUI& chip, Engine::Node* parent) {
    ChipUI* view = nullptr;
    auto spare = _pool.find(chip.Coin());
    if (spare != _pool.end() && !spare->second.empty()) {
        view = spare->second.front();
        spare->second.pop_front();
        view->GetNode()->SetParent(parent);
    } else {
        view = chip.GetNode()->Clone(parent)->GetComponent<ChipUI>();
        view->UpdateCoin(chip.Coin());
    }
    Engine::Node* node = view->GetNode();
    // Scale and position are set for reused and cloned chips alike, after the parent is, so both
    // start from the same state on top of the source chip.
    node->localScale = {_CHIP_SCALE, _CHIP_SCALE, 1};
    node->SetPosition(chip.GetNode()->Position());
    return view;
}

void ChipUIPool::Collect(ChipUI* chip) {
    _pool[chip->Coin()].push_back(chip);
    chip->GetNode()->SetParent(GetNode());
}

std::size_t ChipUIPool::SpareCount(std::int64_t coin) const {
    auto spare = _pool.find(coin);
    // Looks the value up with find, as operator[] would add an empty queue for it.
    return spare == _pool.end() ? 0 : spare->second.size();
}

BJ_REGISTER_COMPONENT(ChipUIPool);
