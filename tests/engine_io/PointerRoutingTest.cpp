/*
 * Checks how taps, drags and clicks made by code find their target among overlapping images, and
 * how buttons, toggles, groups and scroll views answer them. The fixture sets up one canvas in a
 * headless app, and the tests place images on it and send pointer input at screen positions.
 * Recorder components write the events they get into the fixture's journal, whose order is
 * compared as a whole; widget tests count listener calls instead. Node positions are offsets from
 * the canvas centre with y pointing up, while screen positions have y pointing down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/display/Canvas.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

// Writes every pointer event it receives into a shared journal as "<node>:<event>".
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // The recorder does not own the journal. One vector is shared by all recorders of a test,
    // which is what makes the order between nodes visible.
    explicit Recorder(std::vector<std::string>* journal) : _journal(journal) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    void Note(const char* event) {
        // Repeated drags are one entry: how many moves there were is not the point.
        std::string entry = GetNode()->Name() + ":" + event;
        // Only a drag that directly follows a drag of the same node is dropped. Two downs in a row
        // would both be kept, so a doubled event still shows up.
        if (_journal->empty() || _journal->back() != entry || std::string(event) != "drag")
            _journal->push_back(entry);
    }
    std::vector<std::string>* _journal;
};

class PointerRouting : public testing::Test {
protected:
    PointerRouting() : _app(768, 1366) {}  // one pixel per canvas unit

    // One test also calls this by hand, after FrameLoop::Reset, to get a new canvas for each of
    // its cases.
    void SetUp() override {
        _canvas = SceneManager::CreateScene("Pointer").CreateRoot("Canvas");
        _canvas->isCanvas = true;
    }

    // A square image of `size` units centred at canvas-centre offset (x, y).
    Node* AddImage(Node* parent, const std::string& name, float x, float y, float size = 100) {
        Node* node = parent->CreateChild(name);
        node->localPosition = {x, y, 0};
        node->size = {size, size};
        // The Image is what makes the node something a pointer can hit; a node without a graphic
        // is no target.
        node->AddComponent<Image>();
        return node;
    }
    Recorder* Record(Node* node) { return node->AddComponent<Recorder>(&_journal); }
    // Asking the engine for the centre spares the tests from converting between canvas and screen
    // coordinates.
    Vector2 Centre(Node* node) { return RectTransformUtility::ScreenCenterOf(*node); }

    HeadlessApp _app;
    Node* _canvas = nullptr;
    std::vector<std::string> _journal;
};

TEST_F(PointerRouting, TopMostTargetTakesTheTap) {
    Node* back = AddImage(_canvas, "Back", 0, 0, 200);
    Node* front = AddImage(_canvas, "Front", 50, 0, 100);  // later sibling: drawn over Back
    Node* child = AddImage(back, "Child", -50, 0, 50);     // child of Back: over Back, under Front
    Record(back);
    Record(front);
    Record(child);

    // Front's centre also lies inside Back, 50 units right of its middle, so this tap has two
    // candidates and the later sibling must win.
    _app.Tap(Centre(front));
    _app.Tap(Centre(child));
    // Back reaches 100 units from its centre, Front 50 and Child 25, so 80 units down only Back is
    // left.
    _app.Tap(Centre(back) + Vector2{0, 80});  // only Back is there
    _app.Tap({5, 5});                         // nothing there
    EXPECT_EQ(_journal,
              (std::vector<std::string>{"Front:down", "Front:up", "Front:click", "Child:down", "Child:up",
                                        "Child:click", "Back:down", "Back:up", "Back:click"}));
}

TEST_F(PointerRouting, EventsBubbleToTheNearestHandler) {
    Node* panel = AddImage(_canvas, "Panel", 0, 0, 300);
    Node* icon = AddImage(panel, "Icon", 0, 0, 50);  // a target without handlers
    Record(panel);
    _app.Tap(Centre(icon));
    EXPECT_EQ(_journal, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
    // A non-target graphic lets the tap through to what lies below.
    _journal.clear();
    // Overlay is a later sibling with a recorder of its own, so it would take this tap if its
    // graphic were still a target.
    Node* overlay = AddImage(_canvas, "Overlay", 0, 0, 300);
    Record(overlay);
    overlay->GetComponent<Image>()->raycastTarget = false;
    _app.Tap(Centre(icon));
    EXPECT_EQ(_journal, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
}

// One row of the gesture table: a horizontal travel and the full journal it must leave.
struct GestureCase {
    const char* name;
    float moveX;  // pixels the pointer travels before the release
    std::vector<std::string> journal;
};

class Gestures : public PointerRouting, public testing::WithParamInterface<GestureCase> {};

TEST_P(Gestures, ClickVersusDrag) {
    Node* chip = AddImage(_canvas, "Chip", 0, 0, 200);
    Record(chip);
    Vector2 start = Centre(chip);
    _app.Press(start);
    // The travel is split into two moves, 20 and 40 pixels for the longest case. Chip reaches 100
    // pixels from its centre, so the release is still over it and only the distance can turn the
    // click into a drag.
    _app.Move(start + Vector2{GetParam().moveX / 2, 0});
    _app.Move(start + Vector2{GetParam().moveX, 0});
    _app.Release(start + Vector2{GetParam().moveX, 0});
    EXPECT_EQ(_journal, GetParam().journal);
}

// The cases place the drag threshold above 9 pixels and at most 40. The name of each case becomes
// part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pointer, Gestures,
    testing::Values(GestureCase{"StillIsAClick", 0, {"Chip:down", "Chip:up", "Chip:click"}},
                    GestureCase{"BelowThresholdIsAClick", 9, {"Chip:down", "Chip:up", "Chip:click"}},
                    // A drag ends over the same node it began on, yet its release is no click.
                    GestureCase{"PastThresholdIsADrag",
                                40,
                                {"Chip:down", "Chip:begin", "Chip:drag", "Chip:up", "Chip:end"}}),
    [](const auto& gesture) { return gesture.param.name; });

TEST_F(PointerRouting, ReleaseOverAnotherButtonClicksNeither) {
    int clicks = 0;
    Node* a = AddImage(_canvas, "A", -200, 0);
    Node* b = AddImage(_canvas, "B", 200, 0);
    for (Node* node : {a, b}) node->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // A and B are 100 wide and 400 apart, so the pointer clearly leaves the first before it is
    // released over the second.
    _app.Press(Centre(a));
    _app.Move(Centre(b));
    _app.Release(Centre(b));
    EXPECT_EQ(clicks, 0);
    // The pressed button must also drop its pressed look, although the release happened elsewhere.
    EXPECT_EQ(a->GetComponent<Button>()->State(), Selectable::SelectionState::Normal);
}

TEST_F(PointerRouting, CanvasGroupBlocksOrLetsThrough) {
    Node* table = AddImage(_canvas, "Table", 0, 0, 400);
    Record(table);
    // Dialog covers exactly the same square as Table and is drawn later, so a tap at Table's
    // centre reaches Dialog first.
    Node* dialog = AddImage(_canvas, "Dialog", 0, 0, 400);
    Record(dialog);
    auto* group = dialog->AddComponent<CanvasGroup>();

    _app.Tap(Centre(table));
    // With blocking off, the group's own graphic stops being a target, so the second tap falls
    // through to Table.
    group->blocksRaycasts = false;
    _app.Tap(Centre(table));
    EXPECT_EQ(_journal, (std::vector<std::string>{"Dialog:down", "Dialog:up", "Dialog:click", "Table:down",
                                                  "Table:up", "Table:click"}));
    EXPECT_TRUE(_app.Events().IsPointerOverUI());
    // The pointer has not moved since the last tap. Hiding both images must be enough to change
    // the answer, which therefore cannot be one remembered from that tap.
    dialog->SetActive(false);
    table->SetActive(false);
    EXPECT_FALSE(_app.Events().IsPointerOverUI());
}

TEST_F(PointerRouting, ButtonsClickOnlyWhileInteractable) {
    Node* node = AddImage(_canvas, "Deal", 0, 0);
    auto* button = node->AddComponent<Button>();
    int clicks = 0;
    int refused = 0;
    // The token is kept because it is the only handle for taking this listener off again at the
    // end.
    EventToken id = button->onClick.AddListener([&] { ++clicks; });
    button->onRefusedClick.AddListener([&] { ++refused; });
    _app.TapNode("Canvas/Deal");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refused, 0);

    // A refused tap raises onRefusedClick in place of onClick, so each tap on the greyed-out
    // button moves exactly one of the two counters.
    button->SetInteractable(false);
    _app.TapNode("Canvas/Deal");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refused, 1) << "a greyed-out button tells of the tap it refused";
    Color dimmed = node->GetComponent<Image>()->stateTint;
    EXPECT_LT(dimmed.a, 1.0f);

    // A group above can switch it off too; the button still blocks the tap.
    button->SetInteractable(true);
    // The group sits on the canvas, an ancestor of the button. The button's own flag is true
    // again, so the refusal can only come from the group.
    auto* group = _canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    _app.TapNode("Canvas/Deal");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refused, 2);
    group->interactable = true;

    // The button is interactable again here, so the count stays at 1 only because the listener is
    // gone.
    button->onClick.RemoveListener(id);
    _app.TapNode("Canvas/Deal");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouting, PressedButtonShowsItsPressedScale) {
    Node* node = AddImage(_canvas, "Play", 0, 0);
    auto* button = node->AddComponent<Button>();
    // The arguments are the normal and the pressed scale: 0.8 shows while the pointer is down and
    // 1.0 returns on release.
    button->SetScales(1.0f, 0.8f);
    _app.Press(Centre(node));
    EXPECT_FLOAT_EQ(node->localScale.x, 0.8f);
    EXPECT_EQ(button->State(), Selectable::SelectionState::Pressed);
    _app.Release(Centre(node));
    EXPECT_FLOAT_EQ(node->localScale.x, 1.0f);
}

TEST_F(PointerRouting, ToggleFlipsAndReports) {
    Node* node = AddImage(_canvas, "Sound", 0, 0);
    Node* on = node->CreateChild("On");
    Node* off = node->CreateChild("Off");
    auto* toggle = node->AddComponent<Toggle>();
    // The toggle starts off, and handing over the graphics applies that state at once, which is
    // why On is hidden before any tap.
    toggle->SetGraphics(on, off);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool isOn) { changes.push_back(isOn); });
    EXPECT_FALSE(on->ActiveSelf());
    _app.TapNode("Canvas/Sound");
    _app.TapNode("Canvas/Sound");
    // Two taps have brought the toggle back to off. This call turns it on and swaps the graphics,
    // but adds no third entry to `changes`.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}

TEST_F(PointerRouting, DragOnAButtonInAScrollViewScrollsAndCancelsTheClick) {
    Node* viewport = AddImage(_canvas, "List", 0, 0, 300);
    auto* scroll = viewport->AddComponent<ScrollView>();
    // With sideways movement and inertia off, the content's position depends only on the drag
    // distance and can be checked by number.
    scroll->horizontal = false;
    scroll->inertia = false;
    Node* content = viewport->CreateChild("Content");
    // The content is 900 tall in a viewport of 300, which leaves 600 units to scroll. Its pivot is
    // on its top edge, so y = 150, half the viewport's height, is the start of the list and 750
    // its end.
    content->size = {300, 900};
    content->pivot = {0.5f, 1};
    content->localPosition = {0, 150, 0};  // top edge on the viewport's top edge
    scroll->SetContent(content);
    Node* row = AddImage(content, "Row", 0, -100, 80);
    auto* button = row->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    Vector2 start = Centre(row);
    // The press lands on the button, but the movement belongs to the scroll view. The button must
    // lose its press without a click, and the content goes from 150 to 270.
    _app.Drag(start, start + Vector2{0, -120});  // finger moves up the screen: content follows
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->localPosition.y, 150 + 120, 0.5);
    EXPECT_EQ(button->State(), Selectable::SelectionState::Normal);

    // It cannot be dragged past its end.
    _app.Drag(Centre(viewport), Centre(viewport) + Vector2{0, -2000});
    // A drag of 2000 is cut to the 600 units available, so y stops at 750. The normalized position
    // runs from 1 at the top to 0 at the bottom.
    EXPECT_NEAR(content->localPosition.y, 150 + 600, 0.5);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->localPosition.y, 150, 0.5);
}

TEST_F(PointerRouting, HandlerDestroyingItsNodeMidTapIsSafe) {
    Node* chip = AddImage(_canvas, "Chip", 0, 0);
    auto* button = chip->AddComponent<Button>();
    // The node is destroyed from inside its own button's click, while the tap is still being
    // delivered.
    button->onClick.AddListener([chip] { chip->Destroy(); });
    _app.TapNode("Canvas/Chip");
    EXPECT_EQ(_app.FindNode("Canvas/Chip"), nullptr);
    // This is where the chip was. The tap must find nothing there and must not touch the destroyed
    // node.
    _app.Tap({384, 683});
    EXPECT_THROW(_app.TapNode("Canvas/Chip"), std::runtime_error);
}

// A click given by code (a keyboard shortcut) lands only where a tap on the button's centre would,
// and is refused where a tap would be: on a button shown but greyed out.
TEST_F(PointerRouting, AButtonClickedByCodeActsOnlyWhereATapWould) {
    const struct {
        const char* what;
        // Runs after the button and its listeners are in place, so a case may change the button,
        // its parent or what is drawn over it.
        std::function<void(Node* button)> arrange;
        bool clicked;
        bool refused = false;
    } cases[] = {
        {"shown and interactable", [](Node*) {}, true},
        {"its label drawn over it", [this](Node* b) { AddImage(b, "Label", 0, 0, 40); }, true},
        {"beside an overlay", [this](Node*) { AddImage(_canvas, "Aside", 300, 300); }, true},
        {"under an overlay that lets touches through",
         [this](Node*) {
             AddImage(_canvas, "See-through", 0, 0, 400)->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         true},
        {"inactive", [](Node* b) { b->SetActive(false); }, false},
        {"its parent inactive", [](Node* b) { b->Parent()->SetActive(false); }, false},
        {"not interactable", [](Node* b) { b->GetComponent<Button>()->SetInteractable(false); }, false, true},
        {"in a group that is not interactable",
         [](Node* b) { b->Parent()->AddComponent<CanvasGroup>()->interactable = false; }, false, true},
        {"disabled", [](Node* b) { b->GetComponent<Button>()->SetEnabled(false); }, false},
        {"under a dialog's touch layer", [this](Node*) { AddImage(_canvas, "Layer", 0, 0, 2000); }, false},
        {"under a button of its own drawn over its centre",
         [this](Node* b) { AddImage(b, "Inner", 0, 0, 40)->AddComponent<Button>(); }, false},
        {"while the pointer is held down elsewhere",
         [this](Node*) {
             _app.Press({10, 10});
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a scene of its own, or the overlays and switched-off nodes of earlier
        // cases would decide the later ones.
        FrameLoop::Reset();
        SetUp();
        // The extra Group node gives the cases a parent to deactivate or restrict without touching
        // the canvas. Overlays added to the canvas later come after Group and are drawn over the
        // button.
        Node* node = AddImage(_canvas->CreateChild("Group"), "Button", 0, 0);
        auto* button = node->AddComponent<Button>();
        int clicks = 0;
        int refused = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });
        button->onRefusedClick.AddListener([&refused] { ++refused; });
        c.arrange(node);
        // One frame passes so that the click is judged on the arranged scene after a regular
        // update.
        _app.RunOneFrame();
        // Click returns true only when onClick ran. A refused click returns false as well, and
        // only the second counter tells it from one that reached nothing.
        EXPECT_EQ(button->Click(), c.clicked);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        EXPECT_EQ(refused, c.refused ? 1 : 0);
        // Lets go of the pointer that the last case holds down at (10, 10), so no press outlives
        // its case.
        if (_app.Events().IsPointerPressed()) _app.Release({10, 10});
    }
}

}  // namespace
}  // namespace Engine
