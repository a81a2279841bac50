#pragma once

#include <string>

#include "screenkit/BaseDialog.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
}  // namespace Engine

// A dialog that shows a page of text under a title, scrolled by dragging when it is longer
// than the panel, and a close button: the last hands and the house rules, at the table and in
// the menus.
//
// Layout: as BaseDialog, plus references "_title", "_body" (a wrapping label, top-aligned, the
// content of "_scroll") and "_closeButton".
class TextDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    // Shows `body` from its top under `title`.
    void ShowText(const std::string& title, const std::string& body);

    std::string Title() const;
    std::string Body() const;

private:
    Engine::Label* _title = nullptr;
    Engine::Label* _body = nullptr;
    Engine::ScrollView* _scroll = nullptr;
    Engine::Button* _closeButton = nullptr;
};
