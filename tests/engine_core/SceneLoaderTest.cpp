/*
 * Loads small JSON scenes and templates from a temporary folder and checks the nodes, references
 * and values that come out, or the text of the error. The fixture points SceneLoader's path
 * resolver at a folder of its own, so a test must write its files before it loads them. Good
 * layouts mostly go through SceneManager::LoadScene and are read back by node path or component
 * type. Faulty ones must throw SceneLoadError with a message that names the scene or the fault.
 * The last test needs no scene and only queries the component registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTestFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"

using namespace Engine;

namespace {

// Carries no data: it exists so that a reference can ask for a component type which some nodes
// have and others lack.
class SlotMarker : public Component {};
BJ_REGISTER_COMPONENT(SlotMarker);

// Has one field for each kind of binding under test: a node, a component, a list of nodes, an
// optional handle, and plain values from float to a list of vectors. The string given to each bind
// call is the key looked up in the JSON, so renaming one means changing the layouts too.
class TableLayout : public Component {
public:
    void BindReferences(SceneReferences& refs) override {
        refs.Bind("_dealerSlot", _dealerSlot);
        refs.Bind("_slotView", _slotView);
        refs.Bind("_potList", _potList);
        // The one reference that a layout may leave out. GoodRefs does so and still loads, while a
        // layout without _dealerSlot is refused.
        refs.BindOptional("_banner", _banner);
        // From here on the bindings are plain values. They use the same Bind call as the
        // references, but an absent value is no error and leaves the member's initializer in
        // force.
        refs.Bind("_speed", _speed);
        refs.Bind("_count", _count);
        refs.Bind("_bet", _bet);
        refs.Bind("_title", _title);
        refs.Bind("_tint", _tint);
        refs.Bind("_offsets", _offsets);
    }
    // Remembers whether the reference was already set when Awake ran; it would stay false if
    // binding came after Awake.
    void Awake() override { boundInAwake = _dealerSlot != nullptr; }

    Node* _dealerSlot = nullptr;
    SlotMarker* _slotView = nullptr;
    std::vector<Node*> _potList;
    Ref<Node> _banner;
    float _speed = 1;
    // AbsentValuesKeepTheComponentsDefaults expects this 3 and the "default" title below, so
    // change them together.
    int _count = 3;
    std::int64_t _bet = 0;
    std::string _title = "default";
    Color _tint;
    std::vector<Vector2> _offsets;
    bool boundInAwake = false;
};
BJ_REGISTER_COMPONENT(TableLayout);

class SceneLoaderTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The running test's name is part of the folder name, so tests of this fixture don't see
        // each other's files.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("loader_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An ofstream doesn't create missing directories, so both must exist before the first
        // Write.
        std::filesystem::create_directories(folder / "Scenes");
        std::filesystem::create_directories(folder / "Templates");
        // The resolver captures this fixture, so TearDown has to replace it before the fixture
        // object is gone.
        SceneLoader::SetPathResolver([this](std::string_view p) { return folder / p; });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SceneLoader::SetPathResolver({});
        std::filesystem::remove_all(folder);
    }
    // Opening the stream truncates the file, which lets the table-driven tests reuse one name for
    // each row. The temporary stream closes at the end of the statement, so the text is on disk
    // before any load.
    void Write(const std::string& relative, const std::string& json) {
        std::ofstream(folder / relative) << json;
    }
    // A table scene whose TableLayout component has the given refs and fields.
    void WriteTable(const std::string& refs, const std::string& fields) {
        // Both arguments are pasted in as raw JSON, so each must be a complete object, "{}" at the
        // least. The component sits on Canvas/Ui, which is the node path that the error messages
        // are expected to name. Plain has no SlotMarker and serves as the wrong target for
        // _slotView.
        Write("Scenes/Table.json", R"({"name": "Table", "root": {"name": "Canvas", "children": [
            {"name": "Table", "children": [{"name": "DealerSlot", "components": [{"type": "SlotMarker"}]},
                                           {"name": "Plain"}]},
            {"name": "Pots", "children": [{"name": "P0"}, {"name": "P1"}]},
            {"name": "Ui", "components": [{"type": "TableLayout", "refs": )" +
                                       refs + R"(, "fields": )" + fields + R"(}]}]}})");
    }
    std::filesystem::path folder;
};

// Gives every required reference and omits the optional _banner. _dealerSlot and _slotView share
// one path: the type of the bound member decides whether the node or its SlotMarker is taken.
const char* GoodRefs =
    R"({"_dealerSlot": "Canvas/Table/DealerSlot", "_slotView": "Canvas/Table/DealerSlot",
        "_potList": ["Canvas/Pots/P0", "Canvas/Pots/P1"]})";

TEST_F(SceneLoaderTest, BindsReferencesAndValuesBeforeAwake) {
    // The bet of 5000000000 is above the 32-bit integer maximum of 2147483647, so it only survives
    // if the value is carried in 64 bits all the way.
    WriteTable(GoodRefs, R"({"_speed": 2.5, "_count": 7, "_bet": 5000000000, "_title": "Table",
                            "_tint": [1, 0.5, 0], "_offsets": [[1, 2], [3, 4]]})");
    SceneManager::LoadScene("Table");
    auto* layout = SceneManager::FindObjectOfType<TableLayout>();
    // An ASSERT ends the test here, since every line below dereferences the pointer.
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->boundInAwake);
    EXPECT_EQ(layout->_dealerSlot, SceneManager::FindNode("Canvas/Table/DealerSlot"));
    EXPECT_EQ(layout->_slotView, layout->_dealerSlot->GetComponent<SlotMarker>());
    ASSERT_EQ(layout->_potList.size(), 2u);
    EXPECT_EQ(layout->_potList[1]->Name(), "P1");
    // An optional reference missing from the layout leaves an empty handle.
    EXPECT_FALSE(layout->_banner);
    EXPECT_FLOAT_EQ(layout->_speed, 2.5f);
    EXPECT_EQ(layout->_count, 7);
    EXPECT_EQ(layout->_bet, 5000000000LL);
    EXPECT_EQ(layout->_title, "Table");
    // The layout gives three numbers for the tint; the fourth component is then 1.
    EXPECT_EQ(layout->_tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(layout->_offsets, (std::vector<Vector2>{{1, 2}, {3, 4}}));
}

TEST_F(SceneLoaderTest, AbsentValuesKeepTheComponentsDefaults) {
    WriteTable(GoodRefs, "{}");
    SceneManager::LoadScene("Table");
    auto* layout = SceneManager::FindObjectOfType<TableLayout>();
    EXPECT_EQ(layout->_count, 3);
    EXPECT_EQ(layout->_title, "default");
}

TEST_F(SceneLoaderTest, FaultsAreLoadErrorsNamingSceneNodeAndField) {
    // Each row holds a single fault, and its message must contain all the listed pieces. A
    // fraction such as 2.5 for the integer _count is refused, not cut to 2, and [1] is refused as
    // an offset because a Vector2 needs two numbers. The misspelt _sped shows that a key which no
    // binding asks for is an error as well.
    const struct {
        const char* fault;
        std::string refs;
        std::string fields;
        std::vector<std::string> mentions;
    } cases[] = {
        {"missing node",
         R"({"_dealerSlot": "Canvas/Table/Nowhere", "_slotView": "Canvas/Table/DealerSlot", "_potList": []})",
         "{}",
         {"Canvas/Ui", "_dealerSlot", "Canvas/Table/Nowhere"}},
        {"wrong component",
         R"({"_dealerSlot": "Canvas/Table/DealerSlot", "_slotView": "Canvas/Table/Plain", "_potList": []})",
         "{}",
         {"Canvas/Ui", "_slotView", "Canvas/Table/Plain", "SlotMarker"}},
        {"missing required",
         R"({"_slotView": "Canvas/Table/DealerSlot", "_potList": []})",
         "{}",
         {"Canvas/Ui", "_dealerSlot", "missing"}},
        {"missing list element",
         R"({"_dealerSlot": "Canvas/Table/DealerSlot", "_slotView": "Canvas/Table/DealerSlot",
             "_potList": ["Canvas/Pots/P0", "Canvas/Pots/P9"]})",
         "{}",
         {"_potList", "Canvas/Pots/P9"}},
        {"mistyped value", GoodRefs, R"({"_count": "seven"})", {"Canvas/Ui", "_count", "integer"}},
        {"fraction for an integer", GoodRefs, R"({"_count": 2.5})", {"_count"}},
        {"short vector", GoodRefs, R"({"_offsets": [[1]]})", {"_offsets"}},
        {"unknown field", GoodRefs, R"({"_sped": 2})", {"Canvas/Ui", "_sped"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        WriteTable(c.refs, c.fields);
        try {
            SceneManager::LoadScene("Table");
            // Reached only if the load didn't throw. ADD_FAILURE records that and lets the
            // remaining rows run.
            ADD_FAILURE() << "loaded without an error";
        } catch (const SceneLoadError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("Scene 'Table'"), std::string::npos) << message;
            for (const auto& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
        }
        // Nothing was loaded before, so any scene found here would be a half-built one left behind
        // by the failed load.
        EXPECT_EQ(SceneManager::LoadedScenes().size(), 0u);
    }
}

TEST_F(SceneLoaderTest, StructuralFaultsAreLoadErrorsToo) {
    // These rows call SceneLoader::Load directly, without SceneManager. The scene name in the
    // message comes from the argument "Bad", so it is present even when the JSON can't be parsed
    // or names another scene. Rows without a top-level "name" still get as far as their own fault,
    // so that key may be left out.
    const struct {
        const char* fault;
        const char* json;
        const char* mention;
    } cases[] = {
        {"unknown type", R"({"root": {"name": "A", "components": [{"type": "Nope"}]}})",
         "unknown component type 'Nope'"},
        {"bad json", R"({"root": {"name": "A",)", "not valid JSON"},
        {"node without a name", R"({"root": {"children": []}})", "\"name\""},
        {"mistyped transform", R"({"root": {"name": "A", "size": [1]}})", "\"size\""},
        {"unknown node key", R"({"root": {"name": "A", "colour": [1, 1, 1]}})", "colour"},
        {"another scene's file", R"({"name": "Menu", "root": {"name": "A"}})", "Menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Write("Scenes/Bad.json", c.json);
        try {
            SceneLoader::Load("Bad");
            ADD_FAILURE() << "loaded without an error";
        } catch (const SceneLoadError& e) {
            EXPECT_NE(std::string(e.what()).find("Scene 'Bad'"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
}

// A layout nested far deeper than any screen is refused with a load error, not a stack overflow;
// one as deep as the limit still loads.
TEST_F(SceneLoaderTest, ATreeNestedTooDeepIsRefused) {
    // Repeats the opening text, puts the inner text once in the middle and closes as many times:
    // nested(2, "[", "", "]") gives "[[]]".
    const auto nested = [](int depth, const std::string& open, const std::string& inner,
                           const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += inner;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    // The two rows are deep in different ways. The first nests real nodes and must hit the limit
    // of 64; the second has one bad child whose value is itself deep, so it must be refused for
    // its type without being walked to the bottom.
    const struct {
        const char* fault;
        std::string root;
        const char* mention;
    } cases[] = {
        {"nodes 100,000 deep", nested(100000, R"({"name": "N", "children": [)", R"({"name": "Leaf"})", "]}"),
         "nest more than 64 deep"},
        {"a child that is an array 100,000 deep",
         R"({"name": "N", "children": [)" + nested(100000, "[", "", "]") + "]}", "got array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Write("Scenes/Deep.json", R"({"name": "Deep", "root": )" + c.root + "}");
        try {
            SceneLoader::Load("Deep");
            ADD_FAILURE() << "loaded without an error";
        } catch (const SceneLoadError& e) {
            // Only the first 300 characters are printed on failure, which keeps a message that
            // quotes the huge input from flooding the log.
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos)
                << std::string(e.what()).substr(0, 300);
        }
    }
    // 63 wrapping nodes plus the leaf make 64 levels, exactly the limit.
    Write("Scenes/Deep.json", R"({"name": "Deep", "root": )" +
                                  nested(63, R"({"name": "N", "children": [)", R"({"name": "Leaf"})", "]}") +
                                  "}");
    EXPECT_NE(SceneLoader::Load("Deep"), nullptr);
}

TEST_F(SceneLoaderTest, TransformsRootsAndIncludedTemplatesAreBuilt) {
    // References inside a template start below the template's own root: "Face/Mark", not
    // "Chip/Face/Mark". In a scene file they start with the name of the root, as in GoodRefs.
    Write("Templates/Chip.json", R"({"root": {"name": "Chip", "size": [80, 80], "children": [
        {"name": "Face", "children": [{"name": "Mark", "components": [{"type": "SlotMarker"}]}]}],
        "components": [{"type": "TableLayout", "refs": {"_dealerSlot": "Face", "_slotView": "Face/Mark",
                        "_potList": []}}]}})");
    // The include entry renames the template's root to Chip1 and moves it to (5, 5), but gives no
    // size, so the template's 80 by 80 must remain.
    Write("Scenes/Layout.json", R"({"roots": [
        {"name": "Canvas", "size": [10, 10], "children": [
            {"name": "Panel", "active": false, "position": [10, 20], "anchorMin": [0, 0], "anchorMax": [1, 0],
             "pivot": [0, 0], "size": [0, 50], "scale": [2, 2], "rotation": 90},
            {"include": "Templates/Chip", "name": "Chip1", "position": [5, 5]}]},
        {"name": "Overlay", "canvas": false, "size": [100, 100]}]})");
    SceneManager::LoadScene("Layout");
    Scene* scene = SceneManager::ActiveScene();
    ASSERT_EQ(scene->Roots().size(), 2u);
    Node* canvas = scene->Find("Canvas");
    // A root counts as a canvas unless the layout says "canvas": false, as Overlay does.
    EXPECT_TRUE(canvas->isCanvas);
    EXPECT_FALSE(scene->Find("Overlay")->isCanvas);
    EXPECT_EQ(canvas->RectSize(), (Vector2{768, 1366}));  // a canvas root always covers the canvas
    Node* panel = scene->Find("Canvas/Panel");
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(panel->localPosition, (Vector3{10, 20, 0}));
    // The anchors span the full width and no height, and size is added to that span: 768 + 0 wide,
    // 0 + 50 high. The node's scale of 2 doesn't enter into it.
    EXPECT_EQ(panel->RectSize(), (Vector2{768, 50}));
    EXPECT_FLOAT_EQ(panel->localRotation, 90);
    Node* chip = scene->Find("Canvas/Chip1");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->size, (Vector2{80, 80}));
    EXPECT_EQ(chip->localPosition, (Vector3{5, 5, 0}));
    auto* layout = chip->GetComponent<TableLayout>();
    EXPECT_EQ(layout->_dealerSlot, chip->Find("Face"));
    EXPECT_EQ(layout->_slotView, chip->Find("Face/Mark")->GetComponent<SlotMarker>());
    // A second copy under the same parent must bind to its own Face, not to the one in Chip1.
    Node* second = SceneLoader::Instantiate("Templates/Chip", canvas);
    EXPECT_EQ(second->GetComponent<TableLayout>()->_dealerSlot, second->Find("Face"));
}

}  // namespace

namespace {

// Nothing in this test program names the engine's widgets: they are there only because the
// program links the engine whole (bj_link_components), as every program loading layouts must.
TEST(ComponentRegistryLinking, ComponentsOfAWholeLinkedLibraryAreRegistered) {
    for (const char* type : {"Image", "Label", "Button"})
        EXPECT_TRUE(ComponentRegistry::Contains(type)) << type;
    // Without this check, a Contains that answers true to every name would pass.
    EXPECT_FALSE(ComponentRegistry::Contains("NoSuchComponent"));
}

}  // namespace
