#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

class ChipUI;

// Recycles chip views by value. The pool's node keeps spare chips out of sight; the pool
// neither hides nor disables them.
class ChipUIPool : public Engine::Component {
public:
    // Scale of a chip lying on the table, relative to the tray chip it came from.
    static constexpr float _CHIP_SCALE = 0.6f;

    // A chip view of `chip`'s value under `parent`, lying exactly where `chip` lies.
    ChipUI* Pop(const ChipUI& chip, Engine::Node* parent);
    void Collect(ChipUI* chip);

    std::size_t SpareCount(std::int64_t coin) const;

private:
    std::map<std::int64_t, std::deque<ChipUI*>> _pool;
};
