#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class LevelCell;

// One page of the level map: twenty cells showing the levels of the page at `Index`. Panels
// are recycled as the player pages, so `Index` may name a page that does not exist; the panel
// then shows no cells.
//
// Layout: reference "_listCell" (the twenty cells in order).
class PanelLevel : public Engine::Component {
public:
    static constexpr float _TIME_ACTION = 0.3f;  // seconds of a page move

    void BindReferences(Engine::SceneReferences& references) override;

    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    const std::vector<LevelCell*>& Cells() const { return _listCell; }

    // Shows levels startLevel (inclusive) to endLevel (exclusive) in the first cells.
    void UpdateLevel(int startLevel, int endLevel, int maxLevelUnlocked, int currentLevel);
    void DisableAllCell();
    // Slides the panel to the local position (x, y), then calls `complete` (if any). A page
    // turn to either side is the same slide.
    void Move(float x, float y, std::function<void()> complete = {});

private:
    int _index = 0;
    std::vector<LevelCell*> _listCell;
};
