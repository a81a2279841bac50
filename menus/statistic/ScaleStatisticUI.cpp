#include "menus/statistic/ScaleStatisticUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "screenkit/ScreenScale.h"

void ScaleStatisticUI::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_layout", _layout);
}

void ScaleStatisticUI::Awake() {
    const float scale = ScreenScale::Current().large;
    ScreenScale::Apply(_layout, scale);
}

BJ_REGISTER_COMPONENT(ScaleStatisticUI);
