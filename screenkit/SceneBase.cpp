/*
 * Fades a screen in and out through one black image, whose active state also tells whether a
 * transition is under way.
 */
#include "screenkit/SceneBase.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"

void SceneBase::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_blackLayer", _blackLayer);
}

bool SceneBase::InTransition() const {
    return _blackLayer->GetNode()->ActiveInHierarchy();
}

void SceneBase::TransitionIn(std::function<void()> complete) {
    Engine::Node* cover = _blackLayer->GetNode();
    cover->SetActive(true);
    _blackLayer->color.a = 1;
    // The cover is hidden before `complete` runs, so InTransition is already false inside it.
    Engine::Tweens::Fade(*_blackLayer, 0, _TIME_TRANSITION).OnComplete([cover, complete] {
        cover->SetActive(false);
        if (complete) complete();
    });
}

void SceneBase::TransitionOut(std::function<void()> complete) {
    // InTransition turns true here, at once, while the cover is still transparent.
    _blackLayer->GetNode()->SetActive(true);
    _blackLayer->color.a = 0;
    Engine::Tweens::Fade(*_blackLayer, 1, _TIME_TRANSITION).OnComplete([complete] {
        if (complete) complete();
    });
}

void SceneBase::TransitionOutTo(const char* sceneName) {
    // Only the pointer is kept until the fade ends, so the name must outlive it, as a string
    // literal does.
    TransitionOut([sceneName] { Engine::SceneManager::LoadScene(sceneName); });
}
