#include "table/ChipStack.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "table/ChipUI.h"

void ChipStack::Arrange(const std::vector<ChipUI*>& chips, float maxHeight, float time,
                        const std::function<Engine::Vector3(const ChipUI*)>& nudge) {
    if (chips.empty()) return;
    std::vector<ChipUI*> stack = chips;
    // Chips of one value keep the order they came in.
    std::stable_sort(stack.begin(), stack.end(),
                     [](const ChipUI* a, const ChipUI* b) { return a->Coin() > b->Coin(); });
    const auto gaps = static_cast<float>(stack.size() - 1);
    const float step = gaps > 0 ? std::min(_STEP, maxHeight / gaps) : 0;
    const float bottom = -step * gaps / 2;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        Engine::Node* node = stack[i]->GetNode();
        node->SetAsLastSibling();
        Engine::Vector3 place{0, bottom + step * static_cast<float>(i), 0};
        if (nudge) place = place + nudge(stack[i]);
        // A chip still sliding to its place in an earlier layout goes to the new one instead.
        Engine::Tween::Kill(*node);
        Engine::Tween::LocalMove(*node, place, time);
    }
}
