#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"

class CardView;

// Recycles card views: a round takes them with GetCard and gives them back when it is cleared,
// so no card node is created after the first rounds. The pool's node keeps spare cards out of
// sight; the pool itself neither hides nor disables them.
class CardPool : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;

    CardView* GetCard();
    void CollectCard(CardView* card);
    void CollectCards(const std::vector<CardView*>& cards);

    std::size_t SpareCount() const { return _pool.size(); }

private:
    CardView* _template = nullptr;
    std::deque<CardView*> _pool;
};
