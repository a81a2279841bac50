#include "menus/menu/ScaleMenuUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "menus/menu/MenuUIButton.h"
#include "screenkit/ScreenScale.h"

namespace {
void SetButtonScales(Engine::Node* node, float normal, float pressed) {
    if (!node) return;
    if (auto* button = node->GetComponentInChildren<MenuUIButton>()) button->SetScale(normal, pressed);
}
}  // namespace

void ScaleMenuUI::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_quickPlayIcon", _quickPlayIcon);
    references.Bind("_tableIcon", _tableIcon);
    references.Bind("_levelIcon", _levelIcon);
    references.Bind("_watchAdsIcon", _watchAdsIcon);
    references.Bind("_nameIcon", _nameIcon);
    references.Bind("_indexMenu", _indexMenu);
    references.Bind("_tableTitle", _tableTitle);
    references.Bind("_botUITable", _botUITable);
    references.Bind("_tableList", _tableList);
}

void ScaleMenuUI::Awake() {
    const ScreenScale scale = ScreenScale::Current();
    for (Engine::Node* node : {_quickPlayIcon, _tableIcon, _levelIcon, _watchAdsIcon, _nameIcon, _indexMenu,
                               _tableTitle, _botUITable})
        ScreenScale::Apply(node, scale.large);
    for (Engine::Node* node : _tableList) ScreenScale::Apply(node, scale.large);
    for (Engine::Node* node : {_quickPlayIcon, _tableIcon, _levelIcon})
        SetButtonScales(node, scale.large, scale.small);
    for (Engine::Node* node : _tableList)
        SetButtonScales(node, scale.large - _TABLE_BUTTON_OFFSET, scale.small - _TABLE_BUTTON_OFFSET);
}

BJ_REGISTER_COMPONENT(ScaleMenuUI);
