/*
 * Fills a dialog with texts and buttons and turns a click into one callback. Setup comes first,
 * because it hides both buttons and clears their callbacks; the button setters then add the ones
 * wanted, and Show opens the panel. Clicks go through OnClose to BasePanel's Choose, which runs
 * the callback after the fade.
 */
#include "framework/ui/MessagePanel.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Label.h"

namespace TarnFramework::UI::Message {

BJ_REGISTER_COMPONENT(MessagePanel);

void MessagePanel::BindReferences(Engine::SceneReferences& references) {
    BindPanel(references);
    references.Bind("_buttonGroup", _buttonGroup);
    references.Bind("_title", _title);
    references.Bind("_content", _content);
    references.Bind("_buttonLeftLabel", _buttonLeftLabel);
    references.Bind("_buttonRightLabel", _buttonRightLabel);
    references.Bind("_buttonLeft", _buttonLeft);
    references.Bind("_buttonRight", _buttonRight);
    references.BindOptional("_buttonClose", _buttonClose);
}

void MessagePanel::Awake() {
    BasePanel::Awake();
    ShowButtons(false, false);
    OnClick(_buttonLeft, [this] { OnClose(0); });
    OnClick(_buttonRight, [this] { OnClose(1); });
    OnClick(_buttonClose, [this] { OnClose(-1); });
}

void MessagePanel::ShowButtons(bool left, bool right) {
    // The group is on while at least one button is, and off for a dialog with text alone.
    _buttonGroup->SetActive(left || right);
    _buttonLeft->SetActive(left);
    _buttonRight->SetActive(right);
}

void MessagePanel::Setup(const std::string& title, const std::string& content, Action onClosedCallback) {
    _title->SetText(title);
    _content->SetText(content);
    _onClosedCallback = std::move(onClosedCallback);
    _buttonLeftCallback = nullptr;
    _buttonRightCallback = nullptr;
    ShowButtons(false, false);
}

void MessagePanel::SetButtonLeft(const std::string& button, Action callback) {
    // The other button keeps its present state, so the two setters work in either order: left
    // first gives (true, false), then right gives (true, true).
    ShowButtons(true, _buttonRight->ActiveSelf());
    _buttonLeftLabel->SetText(button);
    _buttonLeftCallback = std::move(callback);
}

void MessagePanel::SetButtonRight(const std::string& button, Action callback) {
    ShowButtons(_buttonLeft->ActiveSelf(), true);
    _buttonRightLabel->SetText(button);
    _buttonRightCallback = std::move(callback);
}

void MessagePanel::OnClose(int index) {
    // The callback is copied, not moved out, so it stays for another showing, and a Setup during
    // the fade-out does not change the one already chosen. An empty one just lets the panel fade.
    Action chosen = index == 0 ? _buttonLeftCallback : index == 1 ? _buttonRightCallback : _onClosedCallback;
    Choose(std::move(chosen));
}

}  // namespace TarnFramework::UI::Message
