/*
 * Fills a page by clearing its cells and then switching on those that have a level, and slides the
 * page as one node.
 */
#include "menus/level/PanelLevel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "menus/level/LevelCell.h"

void PanelLevel::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_listCell", _listCell);
}

void PanelLevel::UpdateLevel(int startLevel, int endLevel, int maxLevelUnlocked, int currentLevel) {
    GetNode()->SetActive(true);
    DisableAllCell();
    // Stops at the shorter of the range and the cell list. Levels 40 to 45 fill the first five
    // cells with 40 to 44; an empty range leaves the page blank.
    for (int i = 0; i < endLevel - startLevel && i < static_cast<int>(_listCell.size()); ++i) {
        const int level = startLevel + i;
        _listCell[i]->GetNode()->SetActive(true);
        _listCell[i]->UpdateData(level, maxLevelUnlocked, level == currentLevel, currentLevel < level);
    }
}

void PanelLevel::DisableAllCell() {
    for (LevelCell* cell : _listCell) cell->GetNode()->SetActive(false);
}

void PanelLevel::Move(float x, float y, std::function<void()> complete) {
    Engine::Node& node = *GetNode();
    // Stops a slide still running, so that two tweens do not pull the panel to different places.
    Engine::Tween::Kill(node);
    auto slide = Engine::Tween::LocalMove(node, {x, y, node.localPosition.z}, _TIME_ACTION);
    if (complete) slide.OnComplete(std::move(complete));
}

BJ_REGISTER_COMPONENT(PanelLevel);
