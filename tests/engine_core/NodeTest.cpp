/*
 * Checks the node tree: cloning with its references, handles to destroyed objects, placement of
 * rectangles, conversion between world and local points, and changes of parent or sibling order.
 * Each test builds a small tree in a scene that the fixture makes afresh, changes it through the
 * node's methods and reads the result back without running a frame. World positions are expected
 * relative to a reference canvas centred at (384, 683), so a root with no offset lies there.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"

using namespace Engine;

namespace {

// Carries one field for each kind of reference a clone has to handle: a node, a component, a
// handle and a list, besides a plain value and two fields left unbound.
class CardFace : public Component {
public:
    void Awake() override { ++awakes; }
    // The fields named here are the ones Clone carries over, and the references among them are
    // redirected when their target was copied too. A new field that should survive cloning has to
    // be bound here.
    void BindReferences(SceneReferences& refs) override {
        refs.BindOptional("_back", _back);
        refs.BindOptional("_shadow", _shadow);
        refs.BindOptional("_table", _table);
        refs.BindOptional("_pips", _pips);
        refs.Bind("_value", _value);
    }
    Node* _back = nullptr;
    CardFace* _shadow = nullptr;
    Ref<Node> _table;
    std::vector<Node*> _pips;
    int _value = 0;
    // Not bound either, so a copy counts its own Awake calls from zero.
    int awakes = 0;
    int unboundState = 0;  // not a scene field: not copied
};
// Cloning depends on this registration: a component type without it makes Clone throw, as the test
// with the local class shows.
BJ_REGISTER_COMPONENT(CardFace);

class NodeTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = &SceneManager::CreateScene("Test");
    }
    Scene* scene = nullptr;
};

TEST_F(NodeTest, CloneRemapsReferencesInsideTheCopyAndKeepsOthers) {
    Node* table = scene->CreateRoot("Table");
    Node* card = table->CreateChild("Card");
    Node* back = card->CreateChild("Back");
    // Two levels below the card, so remapping has to reach deeper than the direct children.
    Node* pip = back->CreateChild("Pip");
    auto* face = card->AddComponent<CardFace>();
    auto* shadow = back->AddComponent<CardFace>();
    face->_back = back;
    face->_shadow = shadow;
    face->_table = table;
    // Mixes a target inside the copied subtree with one outside it, so each element must be
    // decided separately and the order kept.
    face->_pips = {pip, table};
    face->_value = 10;
    face->unboundState = 99;
    card->localPosition = {3, 4, 0};

    // The copy goes under the same parent as the original, so the table itself is not copied and
    // references to it must stay as they are.
    Node* copy = card->Clone(table);
    ASSERT_NE(copy, card);
    auto* copiedFace = copy->GetComponent<CardFace>();
    Node* copiedBack = copy->Find("Back");
    ASSERT_NE(copiedBack, nullptr);
    EXPECT_NE(copiedBack, back);
    EXPECT_EQ(copiedFace->_back, copiedBack);
    EXPECT_EQ(copiedFace->_shadow, copiedBack->GetComponent<CardFace>());
    EXPECT_EQ(copiedFace->_table.Get(), table);  // outside the copied subtree: kept
    EXPECT_EQ(copiedFace->_pips, (std::vector<Node*>{copiedBack->Find("Pip"), table}));
    EXPECT_EQ(copiedFace->_value, 10);
    EXPECT_EQ(copiedFace->unboundState, 0);
    // Awake ran exactly once on the copy, as it would for a component that was added directly.
    EXPECT_EQ(copiedFace->awakes, 1);
    EXPECT_EQ(copiedFace->TypeName(), "CardFace");
    EXPECT_EQ(copy->localPosition, (Vector3{3, 4, 0}));
    EXPECT_EQ(face->_back, back);  // the original is untouched
}

TEST_F(NodeTest, CloningAnUnregisteredComponentIsAnError) {
    // Declared inside the test and never registered, which is the one thing that sets it apart
    // from CardFace here.
    class Local : public Component {};
    Node* node = scene->CreateRoot("Node");
    node->AddComponent<Local>();
    EXPECT_THROW(node->Clone(nullptr), std::logic_error);
}

TEST_F(NodeTest, HandlesToDestroyedComponentsAndNodesReadAsGone) {
    Node* node = scene->CreateRoot("Node");
    auto* face = node->AddComponent<CardFace>();
    auto* other = node->AddComponent<CardFace>();
    Ref<CardFace> faceRef(face);
    Ref<CardFace> otherRef(other);
    Ref<Node> nodeRef(node);
    // No frame is running, so the destruction shows at once: the handle is empty and the node
    // lists one component on the very next lines. The raw pointer must not be used from here on.
    face->Destroy();
    EXPECT_FALSE(faceRef);
    EXPECT_TRUE(otherRef);
    EXPECT_EQ(node->Components().size(), 1u);
    // Takes the remaining component with it, so both handles go empty and the scene loses its only
    // root.
    node->Destroy();
    EXPECT_FALSE(otherRef);
    EXPECT_FALSE(nodeRef);
    EXPECT_TRUE(scene->Roots().empty());
}

struct PlacementCase {
    const char* what;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector3 position;
    Vector2 size;
    Vector2 expectedWorld;  // of the pivot
    Vector2 expectedSize;
};

// The parent spans x 184 to 584 and y 583 to 783. An anchor picks a point in that span and the
// position is added: the top-right case gives (584 - 5, 783 - 5) = (579, 778). Where the anchors
// differ, size is added to the stretch between them, so a width of -20 becomes 400 - 20 = 380.
TEST_F(NodeTest, AnchorsPivotAndPositionPlaceTheRectangleInItsParent) {
    // Parent: a 400 x 200 rectangle centred at (384, 683) on the reference canvas.
    const PlacementCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20, 0}, {50, 50}, {394, 663}, {50, 50}},
        {"bottom-left anchor", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0, 0}, {50, 50}, {184, 583}, {50, 50}},
        {"top-right anchor", {1, 1}, {1, 1}, {1, 1}, {-5, -5, 0}, {50, 50}, {579, 778}, {50, 50}},
        {"stretched width", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0, 0}, {-20, 30}, {384, 683}, {380, 30}},
        {"stretched both, left pivot", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0, 0}, {0, 0}, {184, 683}, {400, 200}},
    };
    Node* parent = scene->CreateRoot("Parent");
    parent->size = {400, 200};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = parent->CreateChild("Node");
        node->anchorMin = c.anchorMin;
        node->anchorMax = c.anchorMax;
        node->pivot = c.pivot;
        node->localPosition = c.position;
        node->size = c.size;
        EXPECT_NEAR(node->Position().x, c.expectedWorld.x, 1e-3);
        EXPECT_NEAR(node->Position().y, c.expectedWorld.y, 1e-3);
        // Compared exactly, unlike the positions, because the expected sizes are whole numbers
        // that a float holds without rounding.
        EXPECT_EQ(node->RectSize(), c.expectedSize);
        node->Destroy();
    }
}

TEST_F(NodeTest, WorldAndLocalPointsRoundTripThroughRotationAndScale) {
    Node* parent = scene->CreateRoot("Parent");
    parent->localPosition = {100, 0, 0};
    parent->localRotation = 90;
    parent->localScale = {2, 2, 1};
    Node* child = parent->CreateChild("Child");
    child->localPosition = {10, 0, 0};
    // 10 units right in a parent turned a quarter counter-clockwise and doubled: 20 units up.
    EXPECT_NEAR(child->Position().x, 484, 1e-3);
    // The parent sits at 384 + 100 = 484 across, and the 20 units upwards give 683 + 20 = 703.
    EXPECT_NEAR(child->Position().y, 703, 1e-3);
    Vector2 world = child->LocalToWorld({5, 5});
    Vector2 back = child->WorldToLocal(world);
    EXPECT_NEAR(back.x, 5, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
    // Takes a world position, so the local one has to be solved back through the parent's turn and
    // scale. The rotation is left alone, as the last check shows.
    child->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->Position().x, 0, 1e-3);
    EXPECT_NEAR(child->Position().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(child->WorldRotation(), 90);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPositionOnRequest) {
    Node* a = scene->CreateRoot("A");
    a->localPosition = {-100, 0, 0};
    Node* b = scene->CreateRoot("B");
    b->localPosition = {100, 50, 0};
    b->localRotation = 30;
    Node* moving = a->CreateChild("Moving");
    moving->localPosition = {7, 8, 0};
    Vector3 before = moving->Position();
    // The flag asks for the world placement to be kept, here (384 - 100 + 7, 683 + 8) = (291,
    // 691). The rotation is kept as well: under a parent turned by 30 degrees the world angle must
    // still read 0.
    moving->SetParent(b, true);
    EXPECT_EQ(moving->Parent(), b);
    EXPECT_NEAR(moving->Position().x, before.x, 1e-3);
    EXPECT_NEAR(moving->Position().y, before.y, 1e-3);
    EXPECT_NEAR(moving->WorldRotation(), 0, 1e-4);
    // Without a parent the node becomes a root and goes to the end of the scene's list, where it
    // can still be found by name.
    moving->SetParent(nullptr);
    EXPECT_EQ(scene->Roots().back().get(), moving);
    EXPECT_EQ(scene->Find("Moving"), moving);
    moving->SetParent(a);
    a->SetParent(moving);  // refused: it would make a cycle
    // The refused call leaves the node a root and logs a message instead of throwing.
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_FALSE(logged.empty());
}

TEST_F(NodeTest, SiblingOrderCanBeChanged) {
    Node* parent = scene->CreateRoot("Parent");
    Node* first = parent->CreateChild("First");
    Node* second = parent->CreateChild("Second");
    Node* third = parent->CreateChild("Third");
    // The order goes from First, Second, Third to Second, Third, First, and the next move makes it
    // Third, Second, First. Names still resolve, since only the order changes.
    first->SetAsLastSibling();
    EXPECT_EQ(parent->Children()[2].get(), first);
    third->SetAsFirstSibling();
    EXPECT_EQ(third->SiblingIndex(), 0);
    EXPECT_EQ(second->SiblingIndex(), 1);
    EXPECT_EQ(parent->Find("First"), first);
}

}  // namespace
