#include "menus/level/ScaleLevelUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "screenkit/ScreenScale.h"

void ScaleLevelUI::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_panelList", _panelList);
}

void ScaleLevelUI::Awake() {
    const float scale = ScreenScale::Current().large;
    for (Engine::Node* node : _panelList) ScreenScale::Apply(node, scale);
}

BJ_REGISTER_COMPONENT(ScaleLevelUI);
