/*
 * Plays the betting phase on the real table scene and checks stakes, events and balance together.
 * The fixture opens the scene and subscribes to the chip layer, whose three events fill one shared
 * list; a test then taps or drags and compares that list with the round controller's bets and the
 * player's coins. The list keeps growing until it is cleared, so a test that looks at one step
 * alone clears it first. Handlers belong to the layer they were added to, so opening the scene
 * again calls for a new subscription.
 */
#include <string>
#include <vector>

#include "table/BetArea.h"
#include "table/ChipLayer.h"
#include "table/ChipUIPool.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

// One chip event as the chip layer raised it.
struct ChipEvent {
    std::string kind;  // "new", "back" or "switch"
    std::int64_t coin;
    bool isNormalBet;
    // Lets whole vectors of events be compared with EXPECT_EQ, so order and count matter as well
    // as content.
    bool operator==(const ChipEvent&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChipEvent; a failed comparison then prints lines such as "new 50 main".
void PrintTo(const ChipEvent& e, std::ostream* out) {
    *out << e.kind << " " << e.coin << (e.isNormalBet ? " main" : " side");
}

// Bets placed by tapping and dragging on the real tray and bet areas, with the chip layer's
// events recorded and the round controller's bets and the balance label read after each step.
class BettingSceneTest : public TableSceneFixture {
public:
    void SetUp() override {
        TableSceneFixture::SetUp();
        Open();
        ChipLayer& layer = Layer();
        // The handlers copy the coin value out while the event is raised, so the record does not
        // depend on what later becomes of the chip.
        layer.OnGenerateNewChip.Subscribe([this](ChipUI* c, bool n) {
            events.push_back({"new", c->Coin(), n});
        });
        layer.OnGetBackChip.Subscribe([this](ChipUI* c, bool n) {
            events.push_back({"back", c->Coin(), n});
        });
        layer.OnSwitchBet.Subscribe([this](ChipUI* c, bool n) {
            events.push_back({"switch", c->Coin(), n});
        });
    }
    // Looked up on each call, so it finds the layer of the scene open now, also after a test opens
    // the scene again.
    ChipLayer& Layer() { return *Find("Canvas/ChipLayer")->GetComponent<ChipLayer>(); }
    BetArea& Area(const char* path) { return *Find(path)->GetComponent<BetArea>(); }
    std::size_t ChipsOn(const char* path) { return Area(path).GetChips().size(); }
    // The front of an area's list is the chip placed last. The area must hold a chip when this is
    // called.
    std::string TopChip(const char* path) { return Area(path).GetChips().front()->GetNode()->Path(); }

    std::vector<ChipEvent> events;
};

TEST_F(BettingSceneTest, TappingTrayChipsStakesThemOnTheMainAreaAndTappingTheAreaTakesTheLastBack) {
    EXPECT_FALSE(Interactable(Path::DealButton)) << "nothing staked yet";
    TapChip(10);
    TapChip(50);
    // The player starts with 1000, and 1000 - 10 - 50 leaves 940.
    EXPECT_EQ(Text(Path::Balance), "940");
    EXPECT_EQ(Table().Controller().NormalBet(), 60);
    EXPECT_EQ(ChipsOn(Path::MainArea), 2u);
    EXPECT_TRUE(Interactable(Path::DealButton));
    EXPECT_EQ(Played(Constant::Sound::ButtonClick), 2);

    app->TapNode(Path::MainArea);
    Advance(0.5);
    EXPECT_EQ(Text(Path::Balance), "990");
    EXPECT_EQ(Table().Controller().NormalBet(), 10);
    EXPECT_EQ(ChipsOn(Path::MainArea), 1u);
    EXPECT_EQ(Area(Path::MainArea).GetChips().front()->Coin(), 10) << "the last chip placed went back first";
    EXPECT_EQ(Find("Canvas/Table/ChipPool")->GetComponent<ChipUIPool>()->SpareCount(50), 1u)
        << "the returned chip is kept for the next bet";
    EXPECT_EQ(events, (std::vector<ChipEvent>{{"new", 10, true}, {"new", 50, true}, {"back", 50, true}}));

    TapChip(50);
    EXPECT_EQ(Find("Canvas/Table/ChipPool")->GetComponent<ChipUIPool>()->SpareCount(50), 0u)
        << "the spare is reused";
    // The new 50 is at the front, ahead of the 10 that stayed. A reused chip could still carry the
    // size or picture of its earlier use, so both are checked.
    const ChipUI* reused = Area(Path::MainArea).GetChips().front();
    EXPECT_EQ(reused->Coin(), 50);
    EXPECT_FLOAT_EQ(reused->GetNode()->localScale.x, 0.6f);
    EXPECT_FLOAT_EQ(reused->GetNode()->localScale.y, 0.6f);
    EXPECT_EQ(reused->GetNode()->GetComponent<Engine::Image>()->GetSprite(),
              Find(TrayChip(50))->GetComponent<Engine::Image>()->GetSprite())
        << "with its own value's picture";
}

TEST_F(BettingSceneTest, DraggingMovesChipsBetweenTrayAndAreasWithTheirEvents) {
    struct Step {
        const char* name;
        std::function<void(BettingSceneTest&)> drag;
        std::vector<ChipEvent> events;  // raised by this step
        // Stakes and balance after the step; in each row the three add up to 1000, since moving a
        // chip neither makes nor loses money.
        std::int64_t main, side, balance;
    };
    // The rows run in order on one table, and each starts from what the row before left: the 100
    // goes from tray to side bet, to the main area, stays there for three rows and returns to the
    // tray.
    const Step steps[] = {
        {"tray chip onto the side-bet area",
         [](BettingSceneTest& t) { t.Drag(t.TrayChip(100), Path::SideArea); },
         {{"new", 100, false}},
         0,
         100,
         900},
        {"from the side-bet area onto the main area",
         [](BettingSceneTest& t) { t.Drag(t.TopChip(Path::SideArea), Path::MainArea); },
         {{"switch", 100, true}},
         100,
         0,
         900},
        {"dropped back on its own area: no event",
         // Onto the caption: a drop on the chip's own spot would be a tap, not a drag.
         [](BettingSceneTest& t) { t.Drag(t.TopChip(Path::MainArea), Path::MainAreaCaption); },
         {},
         100,
         0,
         900},
        {"dropped on the bare table: it goes home",
         [](BettingSceneTest& t) {
             t.Drag(t.TopChip(Path::MainArea), "Canvas/Table/PositionLayer/RulesArc");
         },
         {},
         100,
         0,
         900},
        {"tray chip dropped on the tray: nothing",
         [](BettingSceneTest& t) { t.Drag(t.TrayChip(10), t.TrayChip(500)); },
         {},
         100,
         0,
         900},
        {"from the main area onto any tray spot",
         [](BettingSceneTest& t) { t.Drag(t.TopChip(Path::MainArea), t.TrayChip(10)); },
         {{"back", 100, true}},
         0,
         0,
         1000},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        events.clear();
        step.drag(*this);
        EXPECT_EQ(events, step.events);
        EXPECT_EQ(Table().Controller().NormalBet(), step.main);
        EXPECT_EQ(Table().Controller().SpecialPairBet(), step.side);
        EXPECT_EQ(Coin(), step.balance);
        // The layer must let go of the chip after a drop, also when the drop changed nothing.
        EXPECT_EQ(Layer().DraggedChip(), nullptr);
    }
    EXPECT_EQ(ChipsOn(Path::MainArea) + ChipsOn(Path::SideArea), 0u);
}

TEST_F(BettingSceneTest, AChipTheBalanceCannotCoverIsGreyedAndTakesNoTapNorDrag) {
    struct Case {
        std::int64_t balance;
        bool enabled;
    };
    // The two sides of the limit: 500 covers the 500 chip exactly, 499 is one short.
    for (const Case& c : {Case{500, true}, Case{499, false}}) {
        SCOPED_TRACE(c.balance);
        // Saved before the scene is opened, so that the tray is set up from this balance.
        SaveBalance(c.balance);
        Open();
        events.clear();
        ChipLayer& layer = Layer();
        layer.OnGenerateNewChip.Subscribe([this](ChipUI* chip, bool n) {
            events.push_back({"new", chip->Coin(), n});
        });
        auto* chip = Find(TrayChip(500))->GetComponent<ChipUI>();
        EXPECT_EQ(chip->AllowTouch(), c.enabled);
        EXPECT_FLOAT_EQ(chip->GetNode()->GetComponent<Engine::Image>()->color.r, c.enabled ? 1.0f : 0.3f);
        // At 500 the drag takes the balance to 0, which leaves the following tap without cover:
        // one event in all. At 499 neither gesture raises one.
        Drag(TrayChip(500), Path::SideArea);
        TapChip(500);
        EXPECT_EQ(events.size(), c.enabled ? 1u : 0u)
            << "the drag stakes it; then nothing is left for the tap";
        EXPECT_EQ(Coin(), c.enabled ? 0 : c.balance);
    }
}

TEST_F(BettingSceneTest, DuringARoundTheTrayTakesNoTouchAndTheDealButtonIsGone) {
    TapChip(100);
    Deal({Rank::N_10, Rank::N_9, Rank::N_7, Rank::N_8});
    Advance(0.1);
    // Drops the event of the stake itself, so anything recorded from here on comes from touches
    // during the round.
    events.clear();
    EXPECT_FALSE(Layer().AllowTouch);
    EXPECT_FALSE(Shows(Path::DealButton));
    EXPECT_FALSE(Shows(Path::ChipPanel));
    app->Drag(Engine::Vector2{0, 0}, Engine::Vector2{1, 1});
    app->TapNode(Path::MainArea);
    Frames();
    EXPECT_TRUE(events.empty());
    // Before the deal a tap on the main area takes a chip back; now the 100 must stay staked.
    EXPECT_EQ(Table().Controller().NormalBet(), 100);
}

}  // namespace
}  // namespace TableTest
