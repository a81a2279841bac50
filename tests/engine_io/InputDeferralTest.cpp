#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// Input handlers that destroy what raised them. Destruction waits until the dispatch ends, as it
// does for every other hook: a handler may go on using itself after asking for its node's end,
// and the handlers after it find a node that is going, never freed memory.
namespace Engine {
namespace {

// Notes every event it gets as "<label>:<event>". On the event named in `actOn` it first runs
// `act` (once), then notes the event: reading its own node after asking for its destruction.
class Handler final : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    Handler(std::vector<std::string>* journal, std::string label, std::string actOn = {},
            std::function<void(Node&)> act = {})
        : _journal(journal), _label(std::move(label)), _actOn(std::move(actOn)), _act(std::move(act)) {}

    void OnPointerDown(PointerEventData&) override { Handle("down"); }
    void OnPointerUp(PointerEventData&) override { Handle("up"); }
    void OnPointerClick(PointerEventData&) override { Handle("click"); }
    void OnBeginDrag(PointerEventData&) override { Handle("begin"); }
    void OnDrag(PointerEventData&) override { Handle("drag"); }
    void OnEndDrag(PointerEventData&) override { Handle("end"); }
    void OnKeyDown(Key) override { Handle("key"); }
    void OnBackKey() override { Handle("back"); }
    void OnApplicationFocus(bool) override { Handle("focus"); }

    void Handle(const std::string& event) {
        if (event == _actOn && _act) std::exchange(_act, {})(*GetNode());
        // Repeated drags are one entry: how many moves there were is not the point.
        std::string entry = _label + "@" + GetNode()->Name() + ":" + event;
        if (event != "drag" || std::find(_journal->begin(), _journal->end(), entry) == _journal->end())
            _journal->push_back(entry);
    }

private:
    std::vector<std::string>* _journal;
    std::string _label;
    std::string _actOn;
    std::function<void(Node&)> _act;
};

class InputDeferral : public testing::Test {
protected:
    InputDeferral() : _app(768, 1366) {}  // one pixel per canvas unit

    void SetUp() override {
        _canvas = SceneManager::CreateScene("Input").CreateRoot("Canvas");
        _canvas->isCanvas = true;
        _parent = AddImage(_canvas, "Parent", 300);
        _target = AddImage(_parent, "Target", 100);
    }

    Node* AddImage(Node* parent, const std::string& name, float size) {
        Node* node = parent->CreateChild(name);
        node->size = {size, size};
        node->AddComponent<Image>();
        return node;
    }

    HeadlessApp _app;
    Node* _canvas = nullptr;
    Node* _parent = nullptr;
    Node* _target = nullptr;
    std::vector<std::string> _journal;
};

enum class Input { Tap, Drag, Key, BackKey, Focus };

struct DestroyCase {
    const char* name;
    Input input;
    const char* actOn;
    bool parent;  // destroys the handler's parent instead of its own node
};

class HandlerDestroys : public InputDeferral, public testing::WithParamInterface<DestroyCase> {
protected:
    void Play(Input input) {
        Vector2 centre{384, 683};
        switch (input) {
            case Input::Tap:
                _app.Tap(centre);
                break;
            case Input::Drag:
                _app.Drag(centre, centre + Vector2{60, 0});
                break;
            case Input::Key:
                _app.PressKey(Key::H);
                break;
            case Input::BackKey:
                FrameLoop::SendBackKey();
                break;
            case Input::Focus:
                FrameLoop::SendApplicationFocus(false);
                break;
        }
    }
};

// What both handlers of the node note when nothing is destroyed.
std::vector<std::string> Untouched(Input input) {
    std::vector<std::string> events;
    switch (input) {
        case Input::Tap:
            events = {"down", "up", "click"};
            break;
        case Input::Drag:
            events = {"down", "begin", "drag", "up", "end"};
            break;
        case Input::Key:
            events = {"key"};
            break;
        case Input::BackKey:
            events = {"back"};
            break;
        case Input::Focus:
            events = {"focus"};
            break;
    }
    std::vector<std::string> journal;
    for (const auto& event : events) {
        journal.push_back("first@Target:" + event);
        journal.push_back("second@Target:" + event);
    }
    return journal;
}

TEST_P(HandlerDestroys, TheRestOfTheDispatchSkipsTheGoingNode) {
    const DestroyCase& c = GetParam();
    _target->AddComponent<Handler>(&_journal, "first", c.actOn, [parent = c.parent](Node& node) {
        (parent ? node.Parent() : &node)->Destroy();
    });
    _target->AddComponent<Handler>(&_journal, "second");

    Play(c.input);

    // The acting handler finishes its own call; nothing of the node hears of anything after it.
    std::vector<std::string> expected = Untouched(c.input);
    expected.erase(std::find(expected.begin(), expected.end(), std::string("first@Target:") + c.actOn) + 1,
                   expected.end());
    EXPECT_EQ(_journal, expected);
    EXPECT_EQ(_app.FindNode("Canvas/Parent/Target"), nullptr);
    EXPECT_EQ(_app.FindNode("Canvas/Parent") == nullptr, c.parent);
    // The event system holds nothing of the freed nodes: the next gesture lands on what is left.
    _journal.clear();
    if (!c.parent) _parent->AddComponent<Handler>(&_journal, "left");
    _app.Tap({384, 683});
    EXPECT_EQ(_journal.empty(), c.parent);
}

INSTANTIATE_TEST_SUITE_P(Input, HandlerDestroys,
                         testing::Values(DestroyCase{"PointerDownOwnNode", Input::Tap, "down", false},
                                         DestroyCase{"PointerDownParent", Input::Tap, "down", true},
                                         DestroyCase{"PointerUpOwnNode", Input::Tap, "up", false},
                                         DestroyCase{"ClickParent", Input::Tap, "click", true},
                                         DestroyCase{"BeginDragOwnNode", Input::Drag, "begin", false},
                                         DestroyCase{"BeginDragParent", Input::Drag, "begin", true},
                                         DestroyCase{"DragOwnNode", Input::Drag, "drag", false},
                                         DestroyCase{"DragParent", Input::Drag, "drag", true},
                                         DestroyCase{"EndDragOwnNode", Input::Drag, "end", false},
                                         DestroyCase{"EndDragParent", Input::Drag, "end", true},
                                         DestroyCase{"KeyOwnNode", Input::Key, "key", false},
                                         DestroyCase{"BackKeyParent", Input::BackKey, "back", true},
                                         DestroyCase{"FocusOwnNode", Input::Focus, "focus", false}),
                         [](const auto& param) { return param.param.name; });

// A button's click listeners run in order; the first one ends something the second one uses.
// The click comes from a tap, or from code (a keyboard shortcut) outside any hook.
TEST_F(InputDeferral, ClickListenersOutliveWhatTheFirstOneEnds) {
    const struct {
        const char* what;
        std::function<void(Node& button, Node& other)> first;
        const char* goneAfter;  // a node path that the click leaves without a node
    } cases[] = {
        {"the button's own node", [](Node& button, Node&) { button.Destroy(); }, "Canvas/Parent/Target"},
        {"the node of the second listener's handler", [](Node&, Node& other) { other.Destroy(); },
         "Canvas/Other"},
        {"the whole scene, by loading another one",
         [](Node&, Node&) { SceneManager::AddScene(std::make_unique<Scene>("Next"), LoadSceneMode::Single); },
         "Canvas"},
    };
    for (const auto& c : cases)
        for (bool byCode : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byCode ? ", clicked by code" : ", tapped"));
            FrameLoop::Reset();
            _journal.clear();
            SetUp();
            Node* other = AddImage(_canvas, "Other", 50);
            other->localPosition = {300, 300, 0};
            auto* handler = other->AddComponent<Handler>(&_journal, "second");
            auto* button = _target->AddComponent<Button>();
            button->onClick.AddListener([&c, this, other] {
                c.first(*_target, *other);
                _journal.push_back("first");
            });
            button->onClick.AddListener([handler] { handler->Handle("click"); });

            if (byCode)
                EXPECT_TRUE(button->Click());
            else
                _app.Tap({384, 683});

            EXPECT_EQ(_journal, (std::vector<std::string>{"first", "second@Other:click"}));
            EXPECT_EQ(_app.FindNode(c.goneAfter), nullptr);
        }
    ASSERT_NE(SceneManager::ActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Next");
}

}  // namespace
}  // namespace Engine
