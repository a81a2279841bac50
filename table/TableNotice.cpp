/*
 * Shows one line of text by fading a canvas group in and out, with the node active only meanwhile.
 */
#include "table/TableNotice.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"

void TableNotice::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_group", _group);
    references.Bind("_text", _text);
}

void TableNotice::Show(const std::string& text) {
    _text->SetText(text);
    Engine::Node* node = GetNode();
    // A fade-out left from an earlier line would otherwise hide the node under the new text.
    Engine::Tween::Kill(*_group);
    node->SetActive(true);
    _group->alpha = 0;
    Engine::Tweens::Fade(*_group, 1, _TIME_FADE);
    // The delay counts from this call: 0.2 + 1.6, so fading starts at 1.8 s and ends at 2.0 s.
    Engine::Tweens::Fade(*_group, 0, _TIME_FADE).SetDelay(_TIME_FADE + _TIME_SHOW).OnComplete([node] {
        node->SetActive(false);
    });
}

const std::string& TableNotice::Text() const {
    return _text->GetText();
}

BJ_REGISTER_COMPONENT(TableNotice);
