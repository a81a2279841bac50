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
    references.Bind("_body", _body);
    references.Bind("_scroll", _scroll);
    references.Bind("_closeButton", _closeButton);
}

void TextDialog::Awake() {
    OnClick(_closeButton, [this] {
        PlayClick();
        Hide();
    });
}

void TextDialog::ShowText(const std::string& title, const std::string& body) {
    _title->SetText(title);
    _body->SetText(body);
    // The page is as tall as its text, and never shorter than the view it scrolls in, so a
    // short text stays at the top.
    Engine::Node* page = _body->GetNode();
    const float viewHeight = _scroll->GetNode()->size.y;
    page->size.y = std::max(_body->PreferredHeight(), viewHeight);
    _scroll->StopMovement();
    _scroll->SetVerticalNormalizedPosition(1);
    Show();
}

std::string TextDialog::Title() const {
    return _title->GetText();
}

std::string TextDialog::Body() const {
    return _body->GetText();
}

BJ_REGISTER_COMPONENT(TextDialog);
