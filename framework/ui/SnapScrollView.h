#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Image;
class ScrollView;
}  // namespace Engine

namespace TarnFramework::UI {

// (page index, page)
using SnapScrollEvent = Engine::Event<int, Engine::Node*>;
// (page index, page count)
using SnallScrollPageChangeEvent = Engine::Event<int, int>;

// Turns the scroll view on its node into a row (or column) of equal pages that always comes to
// rest with one page centred. A quick short swipe moves one page; a slow drag snaps to the
// nearest page, or to the neighbour once dragged past `_pageAutoTransitionOffset`.
//
// The scroll view's content is the container of the pages; its anchored and local position are
// one value here. The glide runs in LateUpdate, after the scroll view's own Update, and starting
// it stops the scroll view's inertia so the two never pull apart. With no pages every page call
// does nothing. Put it after the scroll view on the node.
//
// Layout fields: "_direction" (0 horizontal, 1 vertical), "_startPage", "_pageCount",
// "_fastSwipeThresholdTime" (seconds), "_fastSwipeThresholdDistance", "_transitionSpeed",
// "_pageAutoTransitionOffset", "_gaps", "_pageSize" (canvas units); reference "_pageTemplate".
class SnapScrollView final : public Engine::Component,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler {
public:
    enum class ScrollDirection { Horizontal = 0, Vertial = 1 };

    SnapScrollEvent _onInitialPage;
    SnapScrollEvent _onPageChanged;
    SnallScrollPageChangeEvent _onPageNumberChanged;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void LateUpdate(float deltaSeconds) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    // Rebuilds with `pageCount` new pages from the template and shows `startPage` at once.
    void Load(int startPage, int pageCount);
    void SetPage(int index);
    void LerpToPage(int index);
    void NextPage();
    void PreviousPage();

    int CurrentPage() const { return _currentPage; }
    int PageCount() const { return static_cast<int>(_pagePositions.size()); }
    bool IsGliding() const { return _isLerp; }

private:
    void Initialize();
    void InitPages();
    void LerpToNearestPage();
    void BeginDrag();
    bool Horizontal() const { return _direction == ScrollDirection::Horizontal; }

    ScrollDirection _direction = ScrollDirection::Horizontal;
    int _startPage = 0;
    int _pageCount = 0;
    float _fastSwipeThresholdTime = 0.3f;
    int _fastSwipeThresholdDistance = 100;
    float _transitionSpeed = 10;
    int _pageAutoTransitionOffset = 100;
    Engine::Vector2 _gaps;
    Engine::Vector2 _pageSize;
    Engine::Ref<Engine::Node> _pageTemplate;

    int _fastSwipeThresholdMaxDistance = 0;
    Engine::ScrollView* _scrollRect = nullptr;
    Engine::Node* _containerRect = nullptr;
    int _currentPage = 0;
    bool _isLerp = false;
    Engine::Vector2 _lerpToPosition;
    std::vector<Engine::Vector3> _pagePositions;
    bool _isDragging = false;
    double _timeStamp = 0;
    Engine::Vector2 _dragStartPosition;
    bool _isInitialize = false;
};

}  // namespace TarnFramework::UI
