#pragma once

#include <functional>
#include <string>

#include "framework/ui/BasePanel.h"

namespace Engine {
class Label;
}

namespace TarnFramework::UI::Message {

// A title, a text and up to two buttons. The chosen button's callback (or, for any other
// choice, the closed callback) runs when the fade-out ends. Setup starts a new dialog: both
// buttons hidden and their callbacks forgotten, so a reused panel never shows the last one's.
// Layout: BasePanel's, references "_buttonGroup", "_title", "_content", "_buttonLeftLabel",
// "_buttonRightLabel", "_buttonLeft", "_buttonRight" (buttons: OnClose(0), OnClose(1)),
// "_buttonClose" (optional: OnClose(-1)).
class MessagePanel final : public BasePanel {
public:
    using Action = std::function<void()>;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    void Setup(const std::string& title, const std::string& content, Action onClosedCallback);
    void SetButtonLeft(const std::string& button, Action callback);
    void SetButtonRight(const std::string& button, Action callback);
    // 0 the left button's callback, 1 the right one's, anything else the closed callback.
    void OnClose(int index);

private:
    void ShowButtons(bool left, bool right);

    Engine::Node* _buttonGroup = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Label* _content = nullptr;
    Engine::Label* _buttonLeftLabel = nullptr;
    Engine::Label* _buttonRightLabel = nullptr;
    Engine::Node* _buttonLeft = nullptr;
    Action _buttonLeftCallback;
    Engine::Node* _buttonRight = nullptr;
    Action _buttonRightCallback;
    Action _onClosedCallback;
    Engine::Node* _buttonClose = nullptr;
};

}  // namespace TarnFramework::UI::Message
