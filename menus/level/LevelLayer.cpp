/*
 * Pages through the levels with a few panels that are reused for successive pages. Load gives the
 * panels their page indices, and each panel's place follows from its index relative to
 * _currentPage. A drag moves all panels together; its end either slides them back or calls
 * TurnPage. The turn animates first, and DelayToIncreasePage then changes the current page and
 * refreshes indices, positions, cells and page text. _isTurning makes drags wait until that is
 * done.
 */
#include "menus/level/LevelLayer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/display/Canvas.h"
#include "engine/display/Screen.h"
#include "engine/input/PointerEventData.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Label.h"
#include "menus/level/PanelLevel.h"
#include "profile/LevelManager.h"

void LevelLayer::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_listPanelLevel", _listPanelLevel);
    references.Bind("_pageInfo", _pageInfo);
}

void LevelLayer::Awake() {
    // One screen width in canvas units: the screen's width in pixels scaled by the canvas's
    // height over the screen's (the canvas grows in height on tall screens, so this stays 768
    // on every portrait phone).
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    const auto canvasHeight = static_cast<std::int64_t>(Engine::Canvas::Size().y);
    // The 64-bit product cannot overflow at screen sizes, and the division drops fractions: a 1000
    // by 2000 screen with canvas height 1536 gives 768. A screen height of zero falls back to the
    // canvas width.
    _screeWidth = height > 0 ? static_cast<float>(width * canvasHeight / height) : Engine::Canvas::Size().x;
}

void LevelLayer::Start() {
    Load();
}

void LevelLayer::Load() {
    const LevelManager& levels = LevelManager::Default();
    // Rounds up so that a partly filled last page counts: if a page held 20 cells, 45 levels would
    // need 3 pages.
    _numberPage = levels.TotalLevel() / _NUMBER_CELL_PER_PAGE +
                  (levels.TotalLevel() % _NUMBER_CELL_PER_PAGE != 0 ? 1 : 0);
    _currentPage = levels.CurrentLevel() / _NUMBER_CELL_PER_PAGE;
    // Panels take consecutive pages starting at the current one. Indices must be set before the
    // updates below, which derive positions and level ranges from them.
    for (std::size_t k = 0; k < _listPanelLevel.size(); ++k)
        _listPanelLevel[k]->SetIndex(_currentPage + static_cast<int>(k));
    UpdatePosition();
    UpdateData();
    UpdatePageInfo();
}

float LevelLayer::RestX(const PanelLevel& panel) const {
    // The current page rests at 0, the next one a screen width to the right and the previous one a
    // width to the left.
    return _screeWidth * static_cast<float>(panel.Index() - _currentPage);
}

void LevelLayer::UpdatePosition() {
    for (PanelLevel* panel : _listPanelLevel) {
        Engine::Node& node = *panel->GetNode();
        node.localPosition = {RestX(*panel), 0, node.localPosition.z};
    }
}

void LevelLayer::UpdateData() {
    const LevelManager& levels = LevelManager::Default();
    for (PanelLevel* panel : _listPanelLevel) {
        const int startLevel = panel->Index() * _NUMBER_CELL_PER_PAGE;
        // The end is one past the last level and is cut at the total: with 20 cells a page and 45
        // levels, page 2 covers 40 up to 45.
        const int endLevel = std::min(startLevel + _NUMBER_CELL_PER_PAGE, levels.TotalLevel());
        panel->UpdateLevel(startLevel, endLevel, levels.MaxLevelUnlocked(), levels.CurrentLevel());
    }
}

void LevelLayer::UpdatePageInfo() {
    _pageInfo->SetText(std::to_string(_currentPage + 1) + " / " + std::to_string(_numberPage));
}

// Moves panels lying two or more pages from the current one to its other side, unless the end page
// on that side is already shown. For example, with panels on 1, 2 and 3, page 1 current and page 0
// unshown, the panel on 3 takes page 0.
void LevelLayer::UpdateIndex() {
    const int c = _currentPage;
    const auto shows = [this](int index) {
        return std::any_of(_listPanelLevel.begin(), _listPanelLevel.end(),
                           [index](const PanelLevel* p) { return p->Index() == index; });
    };
    // Both answers are taken before the loop, so reassigning one panel does not alter the test for
    // the next.
    const bool noneShowsLast = !shows(_numberPage - 1);
    const bool noneShowsFirst = !shows(0);
    for (PanelLevel* panel : _listPanelLevel) {
        if (panel->Index() < c - 1 && noneShowsLast)
            panel->SetIndex(c + 1);
        else if (panel->Index() > c + 1 && noneShowsFirst)
            panel->SetIndex(c - 1);
    }
}

void LevelLayer::ReturnPanelLevel() {
    for (PanelLevel* panel : _listPanelLevel) panel->Move(RestX(*panel), 0);
}

int LevelLayer::GetNumberLevelByPage(int page) const {
    if (page < 0 || page >= _numberPage) return 0;
    // With 20 cells a page and 45 levels, page 2 has 5 levels; a page out of range has none.
    return std::min(_NUMBER_CELL_PER_PAGE,
                    LevelManager::Default().TotalLevel() - _NUMBER_CELL_PER_PAGE * page);
}

void LevelLayer::OnBeginDrag(Engine::PointerEventData& eventData) {
    _beginPoint = eventData.position;
}

void LevelLayer::OnDrag(Engine::PointerEventData& eventData) {
    // Dragging during a turn would fight the slide that Move is running.
    if (_isTurning) return;
    // Pixels become canvas units, so the page stays under the finger.
    const float dx = eventData.delta.x / Engine::Canvas::ScaleFactor();
    for (PanelLevel* panel : _listPanelLevel) {
        Engine::Node& node = *panel->GetNode();
        node.localPosition = {node.localPosition.x + dx, 0, node.localPosition.z};
    }
}

void LevelLayer::OnEndDrag(Engine::PointerEventData& eventData) {
    if (_isTurning) return;
    // Measured in the event's own units, without the canvas scaling OnDrag applies, so _LIMIT_DRAG
    // is in those units too.
    const float d = eventData.position.x - _beginPoint.x;
    // A leftward drag is negative and asks for the next page. At the first or last page, an
    // outward drag slides the panels back.
    if (d < -_LIMIT_DRAG && _numberPage != _currentPage + 1)
        TurnPage(+1);
    else if (d > _LIMIT_DRAG && _currentPage != 0)
        TurnPage(-1);
    else
        ReturnPanelLevel();
}

void LevelLayer::TurnPage(int step) {
    const int p = _currentPage;
    _isTurning = true;
    Engine::RoutineScheduler::Start(*this, DelayToIncreasePage(p + step));
    // The panels' pages shift with the slide unless one already shows the end being turned to.
    const int edge = step > 0 ? _numberPage - 1 : 0;
    // Decided once for all panels, before any callback changes an index, so they shift together or
    // not at all.
    const bool allowChangeIndex =
        std::none_of(_listPanelLevel.begin(), _listPanelLevel.end(),
                     [edge](const PanelLevel* panel) { return panel->Index() == edge; });
    for (PanelLevel* panel : _listPanelLevel) {
        // The resting place as it will be once the turn is done: from page 2 with step 1, the
        // panel on page 3 heads for 0.
        const float x = _screeWidth * static_cast<float>(panel->Index() - p - step);
        panel->Move(x, 0, [panel, step, allowChangeIndex] {
            if (allowChangeIndex) panel->SetIndex(panel->Index() + step);
        });
    }
}

Engine::Routine LevelLayer::DelayToIncreasePage(int page) {
    co_await Engine::WaitSeconds{_TIME_TURN};
    // The new page must be set first, because the calls below measure against it. UpdateIndex
    // precedes the position and data updates so that both use the final indices.
    _currentPage = page;
    UpdateIndex();
    UpdatePosition();
    UpdateData();
    UpdatePageInfo();
    // Cleared last, so drags are accepted again only after the panels have been placed and filled.
    _isTurning = false;
}

BJ_REGISTER_COMPONENT(LevelLayer);
