#include "rules/card/SeatData.h"

void SeatData::AddSlot(Slot slot) {
    if (!IsKnown(slot)) return;
    auto& entry = ListSlot[Index(slot)];
    if (!entry) entry.emplace();
}

SlotData* SeatData::GetSlotData(Slot slot) {
    if (!IsKnown(slot)) return nullptr;
    auto& entry = ListSlot[Index(slot)];
    return entry ? &*entry : nullptr;
}

const SlotData* SeatData::GetSlotData(Slot slot) const {
    if (!IsKnown(slot)) return nullptr;
    const auto& entry = ListSlot[Index(slot)];
    return entry ? &*entry : nullptr;
}
