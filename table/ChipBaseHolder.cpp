/*
 * Gives tray spots and bet areas their shared references, the pointer test and the flight of a
 * chip back to the tray. By default a holder gives no chip and ignores one that is added, so a
 * subclass overrides what it supports.
 */
#include "table/ChipBaseHolder.h"

#include "engine/input/RectTransformUtility.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "table/ChipUI.h"
#include "table/ChipUIPool.h"

void ChipBaseHolder::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_allowReceiveChip", _allowReceiveChip);
    references.Bind("_chipPool", _chipPool);
    references.Bind("_tempLayer", _tempLayer);
}

ChipUI* ChipBaseHolder::PopChip(ChipUI*) {
    return nullptr;
}

void ChipBaseHolder::AddChip(ChipUI*, Engine::Node*) {}

void ChipBaseHolder::BackChipToGenerate(ChipUI* chipUI, Engine::Node* genHolder) {
    ChipUIPool* pool = _chipPool;
    // The target is read once at the start, so genHolder must not be null and is not followed if
    // it moves. The chip becomes spare on arrival, not before.
    Engine::Tween::Move(*chipUI->GetNode(), genHolder->Position(), _TIME_MOVE).OnComplete([pool, chipUI] {
        pool->Collect(chipUI);
    });
}

bool ChipBaseHolder::IsPointerInRect(Engine::Vector2 screenPosition) const {
    return Engine::RectTransformUtility::RectangleContainsScreenPoint(*GetNode(), screenPosition);
}
