/*
 * Lays out paragraphs as a column of labels on a scrolled page. ShowText reuses the labels of
 * earlier showings, clones more when there are too few, stacks them downwards by their measured
 * heights and then opens the dialog at the top.
 */
#include "screenkit/TextDialog.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

void TextDialog::BindReferences(Engine::SceneReferences& references) {
    BaseDialog::BindReferences(references);
    references.Bind("_title", _title);
    references.Bind("_scroll", _scroll);
    references.Bind("_paragraph", _paragraph);
    references.Bind("_closeButton", _closeButton);
    references.Bind("_spacing", _spacing);
}

void TextDialog::Awake() {
    OnClick(_closeButton, [this] {
        PlayClick();
        Hide();
    });
}

void TextDialog::ShowText(const std::string& title, const std::vector<std::string>& paragraphs) {
    _title->SetText(title);
    Engine::Node* page = _scroll->Content();
    // The pool only grows: after a showing of five paragraphs, one of three reuses three labels
    // and hides the other two.
    while (_shown.size() < paragraphs.size())
        _shown.push_back(_paragraph->GetNode()->Clone(page)->GetComponent<Engine::Label>());
    float top = 0;
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        Engine::Node* node = _shown[i]->GetNode();
        node->SetActive(i < paragraphs.size());
        if (i >= paragraphs.size()) continue;
        _shown[i]->SetText(paragraphs[i]);
        // The height is measured after the text is set, since it depends on that text.
        node->size.y = _shown[i]->PreferredHeight();
        // The page is anchored at its top and y grows upwards, so lower paragraphs have negative
        // positions. With heights 100 and 60 and a spacing of 24, they sit at 0 and -124, and
        // `top` ends at 208, the last spacing included.
        node->localPosition.y = -top;
        top += node->size.y + _spacing;
    }
    // Hidden labels keep their old text, so Paragraphs needs this count to stop before them.
    _count = paragraphs.size();
    // Never shorter than the view it scrolls in, so a short page stays at the top.
    page->size.y = std::max(top, _scroll->GetNode()->size.y);
    // Movement left from an earlier drag would otherwise carry the new page away from its start;
    // position 1 is the top.
    _scroll->StopMovement();
    _scroll->SetVerticalNormalizedPosition(1);
    Show();
}

std::string TextDialog::Title() const {
    return _title->GetText();
}

std::vector<std::string> TextDialog::Paragraphs() const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < _count; ++i) texts.push_back(_shown[i]->GetText());
    return texts;
}

BJ_REGISTER_COMPONENT(TextDialog);
