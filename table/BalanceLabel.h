#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

// The table's balance label, on the label's own node. A round settles (and the store is
// credited and saved) while its command list is built, before a card of it is on the table;
// the label keeps such credits back until the playback reaches the result that pays them, so
// the player never reads a payout ahead of its cards. Stakes leave the label at once.
class BalanceLabel : public Engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Chips credited by a list that has yet to be played.
    void HoldBack(std::int64_t coin);
    // The playback has reached the result that credited these chips.
    void Pay(std::int64_t coin);
    // The balance the label shows, in chips.
    std::int64_t Shown() const;

private:
    void UpdateCoin(std::int64_t coin);
    void Refresh();

    Engine::Label* _label = nullptr;
    std::int64_t _coin = 0;      // the store's balance, as last broadcast
    std::int64_t _heldBack = 0;  // chips of that balance not shown yet
    bool _subscribed = false;
};
