/*
 * Lays pages out in a scroll view's content and moves that content so that one page at a time
 * rests in view. InitPages places the pages and records, for each, the content position that shows
 * it; SetPage jumps to such a position and LerpToPage starts a glide that LateUpdate carries out.
 * A drag cancels the glide, and its end picks the page to glide to. _currentPage is the page aimed
 * at, not the one in view, while a glide runs.
 */
#include "framework/ui/SnapScrollView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"

namespace TarnFramework::UI {

BJ_REGISTER_COMPONENT(SnapScrollView);

namespace {
// Below this distance (canvas units) a glide ends on its target.
constexpr float _ARRIVED = 0.1f;
}  // namespace

void SnapScrollView::BindReferences(Engine::SceneReferences& references) {
    int direction = static_cast<int>(_direction);
    references.Bind("_direction", direction);
    // Only 1 means vertical; any other number falls back to horizontal.
    _direction = direction == 1 ? ScrollDirection::Vertial : ScrollDirection::Horizontal;
    references.Bind("_startPage", _startPage);
    references.Bind("_pageCount", _pageCount);
    references.Bind("_fastSwipeThresholdTime", _fastSwipeThresholdTime);
    references.Bind("_fastSwipeThresholdDistance", _fastSwipeThresholdDistance);
    references.Bind("_transitionSpeed", _transitionSpeed);
    references.Bind("_pageAutoTransitionOffset", _pageAutoTransitionOffset);
    references.Bind("_gaps", _gaps);
    references.Bind("_pageSize", _pageSize);
    references.BindOptional("_pageTemplate", _pageTemplate);
}

void SnapScrollView::Awake() {
    Initialize();
}

void SnapScrollView::Start() {
    Initialize();
}

void SnapScrollView::Initialize() {
    // Awake and Start both call this, and the first call does the work. The flag is set before the
    // lookup below, so a missing scroll view is logged once and not tried again.
    if (_isInitialize) return;
    _isInitialize = true;
    // Only the lower bound is fixed here; SetPage clamps the upper one once the pages exist.
    _startPage = std::max(_startPage, 0);
    _scrollRect = GetNode()->GetComponent<Engine::ScrollView>();
    _containerRect = _scrollRect ? _scrollRect->Content() : nullptr;
    if (!_containerRect) {
        Engine::Log::Error("SnapScrollView on " + GetNode()->Path() +
                           ": no scroll view with a content beside it");
        return;
    }
    _isLerp = false;
    _isDragging = false;
    _scrollRect->horizontal = Horizontal();
    _scrollRect->vertical = !Horizontal();
    // With no pages configured the layout waits for Load.
    if (_pageCount != 0) {
        InitPages();
        SetPage(_startPage);
    }
}

void SnapScrollView::InitPages() {
    _pageCount = std::max(_pageCount, 0);
    const float count = static_cast<float>(_pageCount);
    const float gx = std::trunc(_gaps.x), gy = std::trunc(_gaps.y);
    const float sx = std::trunc(_pageSize.x), sy = std::trunc(_pageSize.y);
    // The content holds the pages, a gap for each and one page size more, which leaves half a page
    // and half a gap free at each end. Three pages of 600 with gaps of 20 give 3 * 20 + 4 * 600 =
    // 2460.
    const float length = Horizontal() ? count * gx + (count + 1) * sx : count * gy + (count + 1) * sy;
    (Horizontal() ? _containerRect->size.x : _containerRect->size.y) = length;
    // A drag of a whole page size or more is no longer a fast swipe in OnEndDrag.
    _fastSwipeThresholdMaxDistance = static_cast<int>(Horizontal() ? sx : sy);
    if (Horizontal())
        _scrollRect->SetHorizontalNormalizedPosition(0);
    else
        _scrollRect->SetVerticalNormalizedPosition(1);

    // All children are hidden first, so those beyond the page count stay hidden.
    for (auto& child : _containerRect->Children()) child->SetActive(false);
    // This is the centre of page 0, and the row comes out centred on the content: for the 2460
    // above, -1230 + 10 + 600 = -620, so the pages sit at -620, 0 and 620. Vertically the pages
    // run downwards from the top.
    const float first = Horizontal() ? -length / 2 + gx / 2 + sx : length / 2 - gy / 2 - sy;
    _pagePositions.clear();
    for (int k = 0; k < _pageCount; ++k) {
        const auto& children = _containerRect->Children();
        // Children already in the content serve as the first pages; the template is cloned only
        // for the rest.
        Engine::Node* page = k < static_cast<int>(children.size()) ? children[k].get() : nullptr;
        if (!page) {
            if (!_pageTemplate) {
                Engine::Log::Error("SnapScrollView on " + GetNode()->Path() + ": no page template for page " +
                                   std::to_string(k));
                break;
            }
            page = _pageTemplate->Clone(_containerRect);
            page->localScale = {1, 1, 1};
        }
        const float step = static_cast<float>(k);
        page->localPosition = Horizontal() ? Engine::Vector3{first + step * (sx + gx), 0, 0}
                                           : Engine::Vector3{0, first - step * (sy + gy), 0};
        page->size = {sx, sy};
        page->SetActive(true);
        const Engine::Vector3 container = _containerRect->localPosition;
        // To show a page the content moves the opposite way, so the page at -620 needs the content
        // at 620. The other axis keeps the content's present position.
        _pagePositions.push_back(Horizontal()
                                     ? Engine::Vector3{-page->localPosition.x, container.y, container.z}
                                     : Engine::Vector3{container.x, -page->localPosition.y, container.z});
        _onInitialPage.Raise(k, page);
    }
}

// Jumps without a glide: listeners get the new page number, but _onPageChanged is not raised. An
// index out of range goes to the nearest end.
void SnapScrollView::SetPage(int index) {
    if (_pagePositions.empty()) return;
    index = std::clamp(index, 0, PageCount() - 1);
    const Engine::Vector3 target = _pagePositions[index];
    _containerRect->localPosition.x = target.x;
    _containerRect->localPosition.y = target.y;
    _isLerp = false;
    _currentPage = index;
    _onPageNumberChanged.Raise(index, _pageCount);
}

void SnapScrollView::LerpToPage(int index) {
    if (_pagePositions.empty()) return;
    index = std::clamp(index, 0, PageCount() - 1);
    _lerpToPosition = {_pagePositions[index].x, _pagePositions[index].y};
    // The page changes as the glide starts, so a NextPage during a glide from 1 to 2 aims at 3. At
    // either end the clamp makes it glide back to the same page.
    _currentPage = index;
    _isLerp = true;
    _scrollRect->StopMovement();
    _onPageNumberChanged.Raise(index, _pageCount);
}

void SnapScrollView::NextPage() {
    LerpToPage(_currentPage + 1);
}

void SnapScrollView::PreviousPage() {
    LerpToPage(_currentPage - 1);
}

// Replaces all pages: with the content emptied, InitPages has to clone each page from the
// template. A negative count becomes 0, which leaves no positions, and SetPage then does nothing.
void SnapScrollView::Load(int startPage, int pageCount) {
    if (!_containerRect) return;
    _pageCount = std::max(pageCount, 0);
    // Destruction waits for the frame's end: detached first, an old page is never laid out again.
    while (!_containerRect->Children().empty()) {
        Engine::Node* old = _containerRect->Children().back().get();
        old->SetActive(false);
        old->SetParent(nullptr);
        old->Destroy();
    }
    InitPages();
    SetPage(startPage);
}

// Moves one page at most, however long the drag was, and returns to the current page when the
// offset is within _pageAutoTransitionOffset. The caller must have checked that there are pages.
void SnapScrollView::LerpToNearestPage() {
    const Engine::Vector3 offset = _containerRect->localPosition - _pagePositions[_currentPage];
    const float along = Horizontal() ? offset.x : offset.y;
    int page = _currentPage;
    if (std::abs(along) > static_cast<float>(_pageAutoTransitionOffset)) {
        // Content positions fall from page to page horizontally (620, 0, -620) but rise
        // vertically, so the sign that means a later page differs. With a limit of 100, content
        // dragged from 620 to 500 is off by -120 and goes on to the next page.
        const bool later = Horizontal() ? along <= 0 : along >= 0;
        page += later ? 1 : -1;
    }
    LerpToPage(page);
}

void SnapScrollView::BeginDrag() {
    _isDragging = true;
    // Without this LateUpdate would keep pulling the content towards its target against the
    // finger.
    _isLerp = false;
    _dragStartPosition = {_containerRect->localPosition.x, _containerRect->localPosition.y};
    _timeStamp = Engine::Time::UnscaledTimeSinceStart();
}

void SnapScrollView::OnBeginDrag(Engine::PointerEventData&) {
    if (_containerRect) BeginDrag();
}

void SnapScrollView::OnDrag(Engine::PointerEventData&) {
    // A drag whose beginning was not seen starts here, so OnEndDrag has a start position and time
    // to measure from.
    if (_containerRect && !_isDragging) BeginDrag();
}

void SnapScrollView::OnEndDrag(Engine::PointerEventData&) {
    if (!_containerRect || _pagePositions.empty()) return;
    _isDragging = false;
    const Engine::Vector3 at = _containerRect->localPosition;
    // The operands are swapped between the axes so that a positive value means towards a later
    // page on both.
    const float moved = Horizontal() ? _dragStartPosition.x - at.x : at.y - _dragStartPosition.y;
    const double took = Engine::Time::UnscaledTimeSinceStart() - _timeStamp;
    const float size = std::abs(moved);
    // A short, quick drag turns the page even below the offset LerpToNearestPage asks for. One
    // that is too slow, too small or a page long falls through to that method.
    if (took < _fastSwipeThresholdTime && size >= static_cast<float>(_fastSwipeThresholdDistance) &&
        size < static_cast<float>(_fastSwipeThresholdMaxDistance)) {
        LerpToPage(moved >= 0 ? _currentPage + 1 : _currentPage - 1);
        return;
    }
    LerpToNearestPage();
}

void SnapScrollView::LateUpdate(float deltaSeconds) {
    if (!_isLerp || !_containerRect) return;
    // Inertia may have been started after the glide by the scroll view's own end of the drag.
    _scrollRect->StopMovement();
    Engine::Vector3& position = _containerRect->localPosition;
    const Engine::Vector3 target{_lerpToPosition.x, _lerpToPosition.y, 0};
    // Each frame covers a share of the distance left, so the glide slows as it nears the page:
    // speed 10 and a frame of 0.016 s cover 16%. The cap at 1 keeps a long frame from
    // overshooting: 0.2 s would give 2.
    const float fraction = std::min(_transitionSpeed * deltaSeconds, 1.0f);
    position = position + (target - position) * fraction;
    const Engine::Vector3 left = target - position;
    if (std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z) < _ARRIVED) {
        // The shrinking steps might never land exactly, so the last bit is closed by assignment.
        position = target;
        // Cleared before the event, so a listener may start a new glide from it and have it kept.
        _isLerp = false;
        const auto& children = _containerRect->Children();
        Engine::Node* page =
            _currentPage < static_cast<int>(children.size()) ? children[_currentPage].get() : nullptr;
        _onPageChanged.Raise(_currentPage, page);
    }
}

}  // namespace TarnFramework::UI
