#include "table/ScaleMainGameUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "screenkit/ScreenScale.h"

void ScaleMainGameUI::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_bottomUI", _bottomUI);
    references.Bind("_chipUI", _chipUI);
    references.Bind("_chipLayer", _chipLayer);
    references.Bind("_positionLayer", _positionLayer);
    references.Bind("_slotLayer", _slotLayer);
    references.Bind("_panelCoin", _panelCoin);
}

void ScaleMainGameUI::Awake() {
    const float scale = ScreenScale::Current().large;
    for (Engine::Node* node : {_bottomUI, _chipUI, _chipLayer, _positionLayer, _slotLayer, _panelCoin})
        ScreenScale::Apply(node, scale);
}

BJ_REGISTER_COMPONENT(ScaleMainGameUI);
