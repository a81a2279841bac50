#pragma once

#include <string>
#include <vector>

#include "engine/display/Canvas.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Node;
}  // namespace Engine
class MenuUIButton;

// A carousel of entries side by side, one centred. A horizontal drag of more than
// `_LIMIT_DRAG` moves every entry one place (at most one per gesture); a shorter drag follows
// the finger and springs back on release, as does a drag past either end. Only the centred
// entry reacts to a tap. After each release a cover blocks input for half a second, so a
// move or a click flash runs out before the next gesture.
//
// Positions are in the menu camera's world units: it frames ten of them over the reference
// canvas height, so one world unit is 136.6 canvas units.
//
// Layout: the component sits on the carousel's area (a raycast target); references "_block",
// "_listIcon" (entries, left to right), "_content" (caption), "_pageEmptyList" (page dots in
// entry order), "_pageIndex" (the marker on the current dot).
class ListView : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IDragHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler {
public:
    static constexpr float _LIMIT_DRAG = 1.5f;  // world units
    static constexpr float _TIME_MOVE = 0.5f;   // seconds of a move or spring-back
    static constexpr float _TIME_BLOCK = 0.5f;  // seconds the cover stays after a release
    static constexpr float _WORLD_UNIT = Engine::Canvas::ReferenceHeight / 10;  // canvas units

    void BindReferences(Engine::SceneReferences& references) override;

    int IndexIcon() const { return _indexButton; }
    const std::vector<MenuUIButton*>& Entries() const { return _listIcon; }

    virtual void InitCell();
    virtual void UpdateContentWithIndex(int index);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void MoveAllToLeft();
    void MoveAllToRight();
    void BackToPosition();
    void UpdatePosIcon(float deltaX);
    void ShowBlock();

    Engine::Label* _content = nullptr;
    std::vector<MenuUIButton*> _listIcon;
    int _indexButton = 0;
    std::vector<std::string> _listContentDefault;

private:
    // The pointer as a world point on the carousel's plane; (0, 0) when it cannot be converted.
    Engine::Vector2 WorldPoint(Engine::Vector2 screenPoint) const;
    float EntryX(int index) const;
    void MoveEntry(int index, float x, bool storeWhenDone);
    void MoveAll(float offset);
    Engine::Routine Block();

    Engine::Node* _block = nullptr;
    std::vector<Engine::Node*> _pageEmptyList;
    Engine::Node* _pageIndex = nullptr;
    Engine::Vector2 _curPos;
    Engine::Vector2 _startPos;
    float _deltaWitdh = 0;
    std::vector<float> _listPosition;
    bool _doAction = false;
    bool _isDragging = false;
    Engine::RoutineHandle _blockRoutine;
};
