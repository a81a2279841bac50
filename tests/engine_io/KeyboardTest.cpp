/*
 * Checks which components a key press reaches, in what order, and how key names are parsed.
 * KeyRecorder components write into one shared journal, and the tests compare it with the entries
 * they expect after PressKey. An optional callback on the recorder lets a test change the scene
 * while the key is still being delivered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/core/Key.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// The static vector outlives each test, so SetUp has to clear it before anything is recorded.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::string Got(const std::string& node, Key key) {
    return node + ":" + std::to_string(static_cast<int>(key));
}

// Notes every key it gets as "<node>:<key number>", then runs `onKey`.
class KeyRecorder : public Component {
public:
    // The entry is written before the callback runs, so it is kept whatever the callback does to
    // the scene.
    void OnKeyDown(Key key) override {
        Journal().push_back(Got(GetNode()->Name(), key));
        if (onKey) onKey();
    }
    std::function<void()> onKey;
};

class Keyboard : public testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        _canvas = SceneManager::CreateScene("Keys").CreateRoot("Canvas");
    }

    HeadlessApp _app;
    Node* _canvas = nullptr;
};

TEST_F(Keyboard, AKeyReachesEveryActiveEnabledComponentInEveryScene) {
    _canvas->CreateChild("Shown")->AddComponent<KeyRecorder>();
    Node* hidden = _canvas->CreateChild("Hidden");
    // This node is active itself; only its parent is switched off, and that alone must keep the
    // key from it.
    hidden->CreateChild("UnderHidden")->AddComponent<KeyRecorder>();
    hidden->SetActive(false);
    _canvas->CreateChild("Disabled")->AddComponent<KeyRecorder>()->SetEnabled(false);
    SceneManager::CreateScene("Other").CreateRoot("InOther")->AddComponent<KeyRecorder>();
    Node* kept = SceneManager::CreateNode("Kept");
    kept->AddComponent<KeyRecorder>();
    SceneManager::DontDestroyOnLoad(kept);

    _app.PressKey(Key::H);
    // Comparing whole vectors checks the order too: scenes in the order they were created, then
    // the node kept across loads.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{Got("Shown", Key::H), Got("InOther", Key::H), Got("Kept", Key::H)}));
}

TEST_F(Keyboard, AComponentRemovedByAnEarlierOneDuringTheKeyDoesNotGetIt) {
    auto* first = _canvas->CreateChild("First")->AddComponent<KeyRecorder>();
    Node* second = _canvas->CreateChild("Second");
    second->AddComponent<KeyRecorder>();
    // The callback runs again on the second key, when the other node is already gone. The Ref then
    // tests false, where a plain pointer would dangle.
    first->onKey = [second = Ref<Node>(second)] {
        if (second) second->Destroy();
    };
    _app.PressKey(Key::Space);
    EXPECT_EQ(Journal(), std::vector<std::string>{Got("First", Key::Space)});
    EXPECT_EQ(_canvas->Children().size(), 1u) << "the second node went at the end of the hook";
    _app.PressKey(Key::Enter);
    EXPECT_EQ(Journal().back(), Got("First", Key::Enter));
}

TEST_F(Keyboard, KeysAreNamedBySpaceEnterOrOneLetterInAnyCase) {
    // The characters @ and [ stand directly before A and after Z in ASCII, so they catch a letter
    // range that is one too wide.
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

}  // namespace
}  // namespace Engine
