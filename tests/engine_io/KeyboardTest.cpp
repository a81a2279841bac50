#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/input/Key.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Notes every key it gets as "<node>:<key number>".
class KeyRecorder : public Component {
public:
    void OnKeyDown(Key key) override {
        Journal().push_back(GetNode()->Name() + ":" + std::to_string(static_cast<int>(key)));
        if (onKey) onKey();
    }
    std::function<void()> onKey;
};

std::string Got(const std::string& node, Key key) {
    return node + ":" + std::to_string(static_cast<int>(key));
}

class Keyboard : public testing::Test {
public:  // the case tables arrange scenes through these
    Keyboard() : _app(768, 1366) {}  // one pixel per canvas unit
    void SetUp() override {
        Journal().clear();
        _canvas = SceneManager::CreateScene("Keys").CreateRoot("Canvas");
        _canvas->isCanvas = true;
    }
    // A square image of `size` units centred at canvas-centre offset (x, y).
    Node* AddImage(Node* parent, const std::string& name, float x, float y, float size = 100) {
        Node* node = parent->CreateChild(name);
        node->localPosition = {x, y, 0};
        node->size = {size, size};
        node->AddComponent<Image>();
        return node;
    }

    HeadlessApp _app;
    Node* _canvas = nullptr;
};

TEST_F(Keyboard, AKeyReachesEveryActiveEnabledComponentInEveryScene) {
    _canvas->CreateChild("Shown")->AddComponent<KeyRecorder>();
    Node* hidden = _canvas->CreateChild("Hidden");
    hidden->CreateChild("UnderHidden")->AddComponent<KeyRecorder>();
    hidden->SetActive(false);
    _canvas->CreateChild("Disabled")->AddComponent<KeyRecorder>()->SetEnabled(false);
    SceneManager::CreateScene("Other").CreateRoot("InOther")->AddComponent<KeyRecorder>();
    Node* kept = SceneManager::CreateNode("Kept");
    kept->AddComponent<KeyRecorder>();
    SceneManager::DontDestroyOnLoad(kept);

    _app.PressKey(Key::H);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{Got("Shown", Key::H), Got("InOther", Key::H), Got("Kept", Key::H)}));
}

TEST_F(Keyboard, AComponentRemovedByAnEarlierOneDuringTheKeyDoesNotGetIt) {
    auto* first = _canvas->CreateChild("First")->AddComponent<KeyRecorder>();
    Node* second = _canvas->CreateChild("Second");
    second->AddComponent<KeyRecorder>();
    first->onKey = [second] { second->Destroy(); };
    _app.PressKey(Key::Space);
    EXPECT_EQ(Journal(), std::vector<std::string>{Got("First", Key::Space)});
    _app.PressKey(Key::Enter);
    EXPECT_EQ(Journal().back(), Got("First", Key::Enter));
    EXPECT_TRUE(_canvas->Children().size() == 1u) << "the second node went at the end of the hook";
}

TEST_F(Keyboard, KeysAreNamedBySpaceEnterOrOneLetterInAnyCase) {
    const struct {
        const char* name;
        std::optional<Key> key;
    } cases[] = {
        {"Space", Key::Space}, {"space", Key::Space},
        {"ENTER", Key::Enter}, {"h", Key::H},
        {"H", Key::H},         {"a", Key::A},
        {"Z", Key::Z},         {"", std::nullopt},
        {"Esc", std::nullopt}, {"HS", std::nullopt},
        {"1", std::nullopt},   {"@", std::nullopt},
        {"[", std::nullopt},   {"Spaces", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << '"' << c.name << '"';
}

// A click given by code lands only where a tap on the button's centre would click it.
TEST_F(Keyboard, AButtonClickedByCodeActsOnlyWhereATapWould) {
    const struct {
        const char* what;
        std::function<void(Node* button, Keyboard& test)> arrange;
        bool clicked;
    } cases[] = {
        {"shown and interactable", [](Node*, Keyboard&) {}, true},
        {"its label drawn over it", [](Node* b, Keyboard& t) { t.AddImage(b, "Label", 0, 0, 40); }, true},
        {"beside an overlay", [](Node*, Keyboard& t) { t.AddImage(t._canvas, "Aside", 300, 300); }, true},
        {"under an overlay that lets touches through",
         [](Node*, Keyboard& t) {
             t.AddImage(t._canvas, "See-through", 0, 0, 400)->AddComponent<CanvasGroup>()->blocksRaycasts =
                 false;
         },
         true},
        {"inactive", [](Node* b, Keyboard&) { b->SetActive(false); }, false},
        {"its parent inactive", [](Node* b, Keyboard&) { b->Parent()->SetActive(false); }, false},
        {"not interactable", [](Node* b, Keyboard&) { b->GetComponent<Button>()->SetInteractable(false); },
         false},
        {"in a group that is not interactable",
         [](Node* b, Keyboard&) { b->Parent()->AddComponent<CanvasGroup>()->interactable = false; }, false},
        {"disabled", [](Node* b, Keyboard&) { b->GetComponent<Button>()->SetEnabled(false); }, false},
        {"under a dialog's touch layer",
         [](Node*, Keyboard& t) { t.AddImage(t._canvas, "Layer", 0, 0, 2000); }, false},
        {"under a button of its own drawn over its centre",
         [](Node* b, Keyboard& t) { t.AddImage(b, "Inner", 0, 0, 40)->AddComponent<Button>(); }, false},
        {"while the pointer is held down elsewhere",
         [](Node*, Keyboard& t) {
             t._app.Press({10, 10});
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::Reset();
        SetUp();
        Node* group = _canvas->CreateChild("Group");
        Node* node = AddImage(group, "Button", 0, 0);
        auto* button = node->AddComponent<Button>();
        int clicks = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });
        c.arrange(node, *this);
        _app.RunOneFrame();
        EXPECT_EQ(button->Click(), c.clicked);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        if (_app.Events().IsPointerPressed()) _app.Release({10, 10});
    }
}

}  // namespace
}  // namespace Engine
