/*
 * Keeps page numbers and a "page / count" text in step with a snap scroll view. Awake listens for
 * the view's page events, and Start then catches up on whatever the view did earlier and hooks the
 * buttons. The buttons only ask the view to move or reload; the texts follow from its events.
 */
#include "app/gallery/GalleryScrollPage.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/SnapScrollView.h"

namespace Gallery {

BJ_REGISTER_COMPONENT(GalleryScrollPage);

void GalleryScrollPage::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_view", _view);
    references.Bind("_next", _next);
    references.Bind("_previous", _previous);
    references.Bind("_reload", _reload);
    references.Bind("_pageInfo", _pageInfo);
}

void GalleryScrollPage::Awake() {
    _view->_onInitialPage.AddListener([](int index, Engine::Node* page) { Number(index, page); });
    _view->_onPageNumberChanged.AddListener([this](int index, int count) { ShowPage(index, count); });
}

void GalleryScrollPage::Start() {
    // The view may have laid its pages out before this page listened.
    const auto& pages = _view->GetNode()->GetComponent<Engine::ScrollView>()->Content()->Children();
    // Numbering a page twice does no harm, as the text depends on the index alone.
    for (std::size_t i = 0; i < pages.size(); ++i) Number(static_cast<int>(i), pages[i].get());
    ShowPage(_view->CurrentPage(), _view->PageCount());
    _next->onClick.AddListener([this] { _view->NextPage(); });
    _previous->onClick.AddListener([this] { _view->PreviousPage(); });
    // Nothing is renumbered here: the listeners added in Awake do that for the new pages.
    _reload->onClick.AddListener([this] { _view->Load(0, ReloadPages); });
}

void GalleryScrollPage::Number(int index, Engine::Node* page) {
    // A page without a "Number" child, or whose child has no Label, is left as it is.
    if (auto* number = page->Find("Number"); number && number->GetComponent<Engine::Label>())
        number->GetComponent<Engine::Label>()->SetText(std::to_string(index + 1));
}

void GalleryScrollPage::ShowPage(int index, int count) {
    // Indices count from 0 and the text from 1: index 0 of 3 reads "1 / 3".
    _pageInfo->SetText(std::to_string(index + 1) + " / " + std::to_string(count));
}

}  // namespace Gallery
