/*
 * Turns pointer gestures into moves of a row of entries. A press records the start point, drags
 * either shift the entries with the finger or trigger one move, and the release springs back if no
 * move began, then raises the cover. _listPosition holds each entry's rest position, from which
 * moves and spring-backs compute their targets. InitCell must run before any gesture, because it
 * fills the rest positions and the spacing the moves use.
 */
#include "menus/menu/ListView.h"

#include <cmath>

#include "engine/input/PointerEventData.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "menus/menu/MenuUIButton.h"

namespace {
// Tags the carousel's moves, so a new move replaces a running one without touching the
// entries' state tweens.
constexpr const char* _MOVE_TAG = "carousel-move";
}  // namespace

void ListView::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_block", _block);
    references.Bind("_listIcon", _listIcon);
    references.Bind("_content", _content);
    references.Bind("_pageEmptyList", _pageEmptyList);
    references.Bind("_pageIndex", _pageIndex);
}

void ListView::InitCell() {
    if (_listIcon.empty()) return;
    _deltaWitdh = _listIcon.size() > 1 ? std::abs(EntryX(0) - EntryX(1)) : 0;
    // Only the first two entries set the spacing; the rest are placed in turn from their left
    // neighbour. With entries 0 and 1 at 0 and 4 world units, entry 2 goes to 8 and entry 3 to 12.
    for (std::size_t i = 2; i < _listIcon.size(); ++i) {
        Engine::Node& node = *_listIcon[i]->GetNode();
        Engine::Vector3 position = node.Position();
        position.x = (EntryX(static_cast<int>(i) - 1) + _deltaWitdh) * _WORLD_UNIT;
        node.SetPosition(position);
    }
    _listPosition.clear();
    for (std::size_t i = 0; i < _listIcon.size(); ++i) {
        const bool centred = static_cast<int>(i) == _indexButton;
        _listIcon[i]->SetState(centred ? MenuUIButton::State::Enable : MenuUIButton::State::Disable, false);
        _listPosition.push_back(EntryX(static_cast<int>(i)));
    }
}

void ListView::UpdateContentWithIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_pageEmptyList.size())) return;
    _pageIndex->SetPosition(_pageEmptyList[index]->Position());
}

void ListView::OnPointerDown(Engine::PointerEventData& eventData) {
    _curPos = WorldPoint(eventData.position);
    _startPos = _curPos;
    _doAction = false;
    _isDragging = false;
}

void ListView::OnDrag(Engine::PointerEventData& eventData) {
    _isDragging = true;
    // Once a move or spring-back has begun, further drag events are ignored, which limits a
    // gesture to one place.
    if (_doAction) return;
    const Engine::Vector2 point = WorldPoint(eventData.position);
    // (0, 0) stands for no start point, as WorldPoint returns it on failure; the first drag point
    // then becomes the start.
    if (_curPos.x == 0 && _curPos.y == 0) {
        _curPos = point;
        _startPos = point;
        return;
    }
    // The limit is measured from the start point, not from the last event. Going from 1.0 to -0.6
    // gives d = -1.6, past the limit of 1.5, so the next entry to the right is centred.
    const float d = point.x - _startPos.x;
    const int last = static_cast<int>(_listIcon.size()) - 1;
    if (d < -_LIMIT_DRAG) {
        if (++_indexButton <= last) {
            UpdateContentWithIndex(_indexButton);
            MoveAllToLeft();
        } else {
            _indexButton = last;
            BackToPosition();
        }
    } else if (d > _LIMIT_DRAG) {
        if (--_indexButton >= 0) {
            UpdateContentWithIndex(_indexButton);
            MoveAllToRight();
        } else {
            _indexButton = 0;
            BackToPosition();
        }
    } else {
        UpdatePosIcon(point.x - _curPos.x);
        _curPos = point;
    }
}

void ListView::OnPointerUp(Engine::PointerEventData&) {
    // A move already running must not be replaced here by a return to the old rest positions.
    if (!_doAction) BackToPosition();
    _curPos = {};
    _startPos = {};
    _doAction = false;
    ShowBlock();
}

void ListView::OnPointerClick(Engine::PointerEventData& eventData) {
    // OnPointerUp leaves _isDragging set, so a click that ends a drag is dropped whichever of the
    // two calls comes first; the next press clears it.
    if (_isDragging) return;
    _isDragging = false;
    for (MenuUIButton* entry : _listIcon)
        if (Engine::RectTransformUtility::RectangleContainsScreenPoint(*entry->GetNode(), eventData.position))
            entry->OnPointerClick();
}

void ListView::MoveAllToLeft() {
    MoveAll(-_deltaWitdh);
}

void ListView::MoveAllToRight() {
    MoveAll(_deltaWitdh);
}

// Targets come from the rest positions, so the distance already dragged does not add up: with rest
// 4 and offset -4 an entry goes to 0, even if the finger has pulled it to 2.6.
void ListView::MoveAll(float offset) {
    _doAction = true;
    for (std::size_t i = 0; i < _listIcon.size(); ++i) {
        const bool centred = static_cast<int>(i) == _indexButton;
        _listIcon[i]->SetState(centred ? MenuUIButton::State::Enable : MenuUIButton::State::Disable, true);
        MoveEntry(static_cast<int>(i), _listPosition[i] + offset, true);
    }
}

void ListView::BackToPosition() {
    _doAction = true;
    for (std::size_t i = 0; i < _listIcon.size(); ++i)
        MoveEntry(static_cast<int>(i), _listPosition[i], false);
}

// Leaves _listPosition alone, so BackToPosition can undo the shift.
void ListView::UpdatePosIcon(float deltaX) {
    for (MenuUIButton* entry : _listIcon) {
        Engine::Node& node = *entry->GetNode();
        Engine::Vector3 position = node.Position();
        position.x += deltaX * _WORLD_UNIT;
        position.z = 0;
        node.SetPosition(position);
    }
}

void ListView::ShowBlock() {
    // A second release restarts the half second instead of letting the first one cut it short.
    Engine::RoutineScheduler::Stop(_blockRoutine);
    _blockRoutine = Engine::RoutineScheduler::Start(*this, Block());
}

Engine::Routine ListView::Block() {
    _block->SetActive(true);
    co_await Engine::WaitSeconds{_TIME_BLOCK};
    _block->SetActive(false);
}

Engine::Vector2 ListView::WorldPoint(Engine::Vector2 screenPoint) const {
    Engine::Vector3 world;
    if (!Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*GetNode(), screenPoint, world))
        return {};
    return {world.x / _WORLD_UNIT, world.y / _WORLD_UNIT};
}

float ListView::EntryX(int index) const {
    return _listIcon[index]->GetNode()->Position().x / _WORLD_UNIT;
}

void ListView::MoveEntry(int index, float x, bool storeWhenDone) {
    Engine::Node& node = *_listIcon[index]->GetNode();
    Engine::Tween::KillTag(node, _MOVE_TAG);
    Engine::Vector3 target = node.Position();
    target.x = x * _WORLD_UNIT;
    auto move = Engine::Tween::Move(node, target, _TIME_MOVE);
    move.SetTag(_MOVE_TAG);
    // A spring-back ends at positions already stored; only a move sets new ones, and only once it
    // has finished.
    if (storeWhenDone)
        move.OnComplete([this, index, &node] { _listPosition[index] = node.Position().x / _WORLD_UNIT; });
}
