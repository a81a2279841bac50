/*
 * Sets the two scales of the menu's carousel buttons once in Awake, after the base class has done
 * its own scaling.
 */
#include "menus/menu/ScaleMenuUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "menus/menu/MenuUIButton.h"
#include "screenkit/ScreenScale.h"

namespace {
// The button is looked up in the node's children, so the layout may bind an outer node. A null
// node or one without a MenuUIButton is skipped, leaving that button's scales as they were.
void SetButtonScales(Engine::Node* node, float normal, float pressed) {
    if (!node) return;
    if (auto* button = node->GetComponentInChildren<MenuUIButton>()) button->SetScale(normal, pressed);
}
}  // namespace

void ScaleMenuUI::BindReferences(Engine::SceneReferences& references) {
    ScaleScreenUI::BindReferences(references);
    references.Bind("_quickPlayIcon", _quickPlayIcon);
    references.Bind("_tableIcon", _tableIcon);
    references.Bind("_levelIcon", _levelIcon);
    references.Bind("_tableList", _tableList);
}

void ScaleMenuUI::Awake() {
    ScaleScreenUI::Awake();
    for (Engine::Node* node : {_quickPlayIcon, _tableIcon, _levelIcon})
        SetButtonScales(node, ScreenScale::Large, ScreenScale::Small);
    // The same offset comes off both scales, so the gap between normal and pressed stays equal to
    // that of the entries above.
    for (Engine::Node* node : _tableList)
        SetButtonScales(node, ScreenScale::Large - _TABLE_BUTTON_OFFSET,
                        ScreenScale::Small - _TABLE_BUTTON_OFFSET);
}

BJ_REGISTER_COMPONENT(ScaleMenuUI);
