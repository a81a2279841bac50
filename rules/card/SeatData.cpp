/*
 * Adding a slot twice keeps the first hand and its cards.
 */
#include "rules/card/SeatData.h"

void SeatData::AddSlot(Slot slot) {
    if (!IsKnown(slot)) return;
    auto& entry = ListSlot[Index(slot)];
    if (!entry) entry.emplace();
}
