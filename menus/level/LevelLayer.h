#pragma once

#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}
class PanelLevel;

// The level map's pager: pages of twenty levels side by side, one screen width apart. A
// horizontal swipe of more than `_LIMIT_DRAG` pixels turns one page; a shorter one, or one
// past either end, springs back. A few panels are recycled around the current page, and the
// page counter reads "<page> / <pages>".
//
// A page turn takes `_TIME_TURN` seconds, until the panels are laid out around the new page;
// drags in that time are ignored, so turns never overlap.
//
// Layout: the component sits on the map's area (a raycast target); references
// "_listPanelLevel" (the page panels), "_pageInfo" (the counter).
class LevelLayer : public Engine::Component,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    static constexpr int _LIMIT_DRAG = 50;  // screen pixels
    static constexpr int _NUMBER_CELL_PER_PAGE = 20;
    static constexpr float _TIME_TURN = 0.35f;  // seconds from a swipe to the new page

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;

    void Load();
    void UpdatePosition();
    void UpdateData();
    void UpdatePageInfo();
    void UpdateIndex();
    void ReturnPanelLevel();
    // Levels on page `page`: 0 outside the pages, otherwise up to twenty.
    int GetNumberLevelByPage(int page) const;

    int CurrentPage() const { return _currentPage; }
    int NumberPage() const { return _numberPage; }
    // The distance between neighbouring pages, in the panels' local units.
    float PageDistance() const { return _screeWidth; }
    bool IsTurning() const { return _isTurning; }
    const std::vector<PanelLevel*>& Panels() const { return _listPanelLevel; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    // Slides every panel one page towards `step` (+1 next, -1 previous) and turns to it.
    void TurnPage(int step);
    Engine::Routine DelayToIncreasePage(int page);
    float RestX(const PanelLevel& panel) const;

    std::vector<PanelLevel*> _listPanelLevel;
    Engine::Label* _pageInfo = nullptr;
    int _currentPage = 0;
    int _numberPage = 0;
    Engine::Vector2 _beginPoint;
    float _screeWidth = 0;
    bool _isTurning = false;
};
