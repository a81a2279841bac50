#pragma once

#include <array>
#include <optional>

#include "rules/card/SlotData.h"

// One party at the table: the hands it has, by slot. A hand exists only once it was added.
class SeatData {
public:
    // Creates an empty hand for `slot` unless the seat has one already.
    void AddSlot(Slot slot);
    // The hand for `slot`; none when the seat has no such hand. Inline: every step of a round
    // looks hands up.
    SlotData* GetSlotData(Slot slot) {
        if (!IsKnown(slot)) return nullptr;
        auto& entry = ListSlot[Index(slot)];
        return entry ? &*entry : nullptr;
    }
    const SlotData* GetSlotData(Slot slot) const { return const_cast<SeatData*>(this)->GetSlotData(slot); }
    bool HasSlot(Slot slot) const { return GetSlotData(slot) != nullptr; }

    // Indexed by `Slot`; an empty entry is a slot that was never added.
    std::array<std::optional<SlotData>, 2> ListSlot;

private:
    // A value outside the enumeration reads as a slot the seat does not have.
    static bool IsKnown(Slot slot) { return static_cast<std::size_t>(slot) < 2; }
    static std::size_t Index(Slot slot) { return static_cast<std::size_t>(slot); }
};
