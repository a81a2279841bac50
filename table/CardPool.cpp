/*
 * Hands out the card view that has been spare longest and clones the template only when none is
 * spare. A returned card keeps its old face, back and overlay, so whoever takes it must set them
 * again, as CardView::UpdateData does.
 */
#include "table/CardPool.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "table/CardView.h"

void CardPool::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_template", _template);
}

CardView* CardPool::GetCard() {
    if (!_pool.empty()) {
        CardView* card = _pool.front();
        _pool.pop_front();
        return card;
    }
    return _template->GetNode()->Clone(GetNode())->GetComponent<CardView>();
}

void CardPool::CollectCard(CardView* card) {
    _pool.push_back(card);
    card->GetNode()->SetParent(GetNode());
    card->GetNode()->localPosition = {0, 0, 0};
}

void CardPool::CollectCards(const std::vector<CardView*>& cards) {
    for (CardView* card : cards) CollectCard(card);
}

BJ_REGISTER_COMPONENT(CardPool);
