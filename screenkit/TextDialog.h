#pragma once

#include <string>
#include <vector>

#include "screenkit/BaseDialog.h"

namespace Engine {
class Button;
class Label;
class Node;
class ScrollView;
}  // namespace Engine

// A dialog that shows pages of text under a title, one paragraph after another, scrolled by
// dragging when they are longer than the panel, and a close button: the last hands and the
// house rules, at the table and in the menus. Each paragraph is a label of its own: one label
// of fifty rounds would be a picture taller than a renderer draws whole.
//
// Layout: as BaseDialog, plus references "_title", "_scroll" (its content the page, anchored at
// its top), "_paragraph" (a wrapping, top-aligned label on the page, anchored at the page's top,
// hidden: each paragraph is a copy of it) and "_closeButton"; field "_spacing" (canvas units
// between paragraphs).
class TextDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    // Shows the paragraphs from the first under `title`.
    void ShowText(const std::string& title, const std::vector<std::string>& paragraphs);

    std::string Title() const;
    // The paragraphs shown, in order.
    std::vector<std::string> Paragraphs() const;

private:
    Engine::Label* _title = nullptr;
    Engine::ScrollView* _scroll = nullptr;
    Engine::Label* _paragraph = nullptr;
    Engine::Button* _closeButton = nullptr;
    float _spacing = 24;
    std::vector<Engine::Label*> _shown;  // copies of the paragraph label, reused from showing to showing
    std::size_t _count = 0;
};
