/*
 * Moves each bound group inside the safe area once, when the component awakes.
 */
#include "screenkit/ScaleScreenUI.h"

#include "engine/scene/SceneReferences.h"
#include "screenkit/ScreenScale.h"

void ScaleScreenUI::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_safeAreaGroups", _safeAreaGroups);
}

void ScaleScreenUI::Awake() {
    // The move is relative, so a group listed twice would be shifted twice.
    for (Engine::Node* node : _safeAreaGroups) ScreenScale::KeepInSafeArea(node);
}
