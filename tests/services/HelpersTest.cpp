/*
 * Exercises the service helpers, from plain data work to code that depends on a running scene. The
 * grid, bit and text formatting tests call their helpers directly. The tests on HelpersSceneTest
 * rely on ServicesFixture for a scene, for the captured log lines and for Run, which advances
 * frames. Where work is queued or runs as a routine, a test starts it, calls Run and only then
 * looks at the result.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/display/Canvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "services/Array2D.h"
#include "services/Debugger.h"
#include "services/ExtensionMethods.h"
#include "services/RoutineRunner.h"
#include "services/ThreadHelper.h"

namespace ServicesTest {
namespace {

using Engine::LogLevel;
using TarnFramework::DataStructure::Array::Array2D;
using TarnFramework::Extension::ExtensionMethods;
using TarnFramework::Extension::RoutineExtensions::RoutineRunner;
using TarnFramework::LogUtils::Debugger;

struct Tile : TarnFramework::DataStructure::Array::IArray2DItem {
    // Starts at -1, which is no valid index, so a cell the grid failed to number would show up.
    int row = -1, column = -1;
    int RowIndex() const override { return row; }
    void SetRowIndex(int value) override { row = value; }
    int ColumnIndex() const override { return column; }
    void SetColumnIndex(int value) override { column = value; }
};

TEST(Array2DTest, CellsKnowTheirPlaceAndComeRowByRow) {
    Array2D<Tile> grid(2, 3);
    std::vector<std::pair<int, int>> places;
    for (const auto& cell : grid.GetAllItems()) places.emplace_back(cell->row, cell->column);
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    // A grid made without sizes still has one cell, which makes index 0, 0 valid in it.
    EXPECT_EQ(Array2D<Tile>().NumRows(), 1);
    EXPECT_EQ(Array2D<Tile>().NumCols(), 1);
}

TEST(Array2DTest, IndexChecks) {
    struct Case {
        int row, col;
        bool invalid;
    };
    Array2D<Tile> grid(2, 3);
    // The rows take the first and last valid cell of a 2 by 3 grid and the nearest index beyond
    // each side. The check and the lookup must agree: a null cell comes back exactly when the
    // index is invalid.
    for (const Case& c : {Case{0, 0, false}, Case{1, 2, false}, Case{2, 0, true}, Case{0, 3, true},
                          Case{-1, 0, true}, Case{0, -1, true}}) {
        EXPECT_EQ(grid.CheckInvalidCellIndex(c.row, c.col), c.invalid) << c.row << "," << c.col;
        EXPECT_EQ(grid.GetCellAtIndex(c.row, c.col) == nullptr, c.invalid) << c.row << "," << c.col;
    }
    EXPECT_FALSE(Array2D<Tile>().CheckInvalidCellIndex(0, 0));
}

TEST(Array2DTest, WritesOutsideAreIgnoredAndCopiesShareCells) {
    Array2D<Tile> grid(2, 2);
    auto replacement = std::make_shared<Tile>();
    grid.AddCellToIndex(1, 0, replacement);
    // Row 2 is one past the end of a grid with two rows, so this write must vanish without adding
    // a cell; the count below stays at 2 * 2 = 4.
    grid.AddCellToIndex(2, 0, std::make_shared<Tile>());
    EXPECT_EQ(grid.GetCellAtIndex(1, 0), replacement);
    EXPECT_EQ(grid.GetAllItems().size(), 4u);

    // The copy has its own places but points to the same cells, so a change made to a tile through
    // one grid is seen through the other.
    Array2D<Tile> copy(grid);
    EXPECT_EQ(copy.GetCellAtIndex(0, 1), grid.GetCellAtIndex(0, 1));
    copy.Clear();
    EXPECT_EQ(copy.GetCellAtIndex(0, 1), nullptr);
    EXPECT_NE(grid.GetCellAtIndex(0, 1), nullptr) << "clearing the copy leaves the original's places";
}

// The second argument is a mask, not a bit number: clearing 2 from 7 leaves 5, and setting 3 in 4
// gives 4 + 2 + 1 = 7. CheckBit compares the masked value with the third argument: 6 & 2 is 2,
// while 6 & 1 is 0 and so matches 0 but not 1.
TEST(ExtensionMethodsTest, BitOperations) {
    EXPECT_TRUE(ExtensionMethods::CheckBit(6, 2, 2));
    EXPECT_FALSE(ExtensionMethods::CheckBit(6, 1, 1));
    EXPECT_TRUE(ExtensionMethods::CheckBit(6, 1, 0));
    EXPECT_EQ(ExtensionMethods::ClearBit(7, 2), 5);
    EXPECT_EQ(ExtensionMethods::SetBit(4, 3), 7);
}

TEST(DebuggerTest, FormatsNumberedPlaceholders) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    };
    // Arguments may be used in any order and more than once. A placeholder with no matching
    // argument, with a name instead of a number or without its closing brace stays in the text as
    // written.
    for (const Case& c :
         {Case{"Level {0} of {1}", {"3", "20"}, "Level 3 of 20"}, Case{"{1}{0}{1}", {"a", "b"}, "bab"},
          Case{"missing {2} and {x} and {", {"a"}, "missing {2} and {x} and {"}, Case{"", {}, ""}})
        EXPECT_EQ(Debugger::Format(c.format, c.args), c.expected) << c.format;
}

class HelpersSceneTest : public ServicesFixture {};

// Numbers and flags are turned into text before they are inserted, so true appears as a word. An
// exception is logged as an error with its message alone.
TEST_F(HelpersSceneTest, DebuggerWritesAtItsLevel) {
    Debugger::LogFormat("coin {0}", 1500);
    Debugger::LogWarningFormat("{0} is {1}", "flag", true);
    Debugger::LogException(std::runtime_error("broken"));
    EXPECT_EQ(logged, (std::vector<LogLine>{{LogLevel::Info, "coin 1500"},
                                            {LogLevel::Warning, "flag is true"},
                                            {LogLevel::Error, "broken"}}));
}

TEST_F(HelpersSceneTest, AddChildPlacesTheChildAtTheParentsOrigin) {
    Engine::Node* parent = Engine::SceneManager::CreateNode("Parent");
    Engine::Node* child = Engine::SceneManager::CreateNode("Child");
    // Position and scale are set away from their defaults first; otherwise the checks could not
    // tell a reset from a child that was never touched.
    child->localPosition = {5, 6, 7};
    child->localScale = {2, 2, 2};
    ExtensionMethods::AddChild(*parent, *child);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->localPosition.x, 0);
    EXPECT_EQ(child->localPosition.y, 0);
    EXPECT_EQ(child->localScale.x, 1);

    ExtensionMethods::ToUnseenPosition(*child);
    EXPECT_NEAR(child->Position().x, 9999, 1e-3);
    EXPECT_NEAR(child->Position().y, 9999, 1e-3);
}

TEST_F(HelpersSceneTest, TouchPositionsFollowTheCanvas) {
    // Starts from a known canvas point and converts it to the screen, so the helper has to undo
    // that conversion. The depth of -5 is handed through unchanged.
    const Engine::Vector2 screen = Engine::Canvas::CanvasToScreenPoint({100, 200});
    const Engine::Vector3 world = ExtensionMethods::GetTouchPositionInWorldSpace(screen, -5);
    EXPECT_NEAR(world.x, 100, 0.01);
    EXPECT_NEAR(world.y, 200, 0.01);
    EXPECT_EQ(world.z, -5);

    Engine::Node* rect = Engine::SceneManager::CreateNode("Rect");
    rect->isCanvas = false;
    rect->SetPosition({300, 400, 0});
    Engine::PointerEventData event;
    // The touch lies 10 to the right of the node and 10 below it, so the local result is 10, -10
    // whatever the screen size.
    event.position = Engine::Canvas::CanvasToScreenPoint({310, 390});
    const Engine::Vector2 local = ExtensionMethods::GetTouchPositionInRect(*rect, event);
    EXPECT_NEAR(local.x, 10, 0.01);
    EXPECT_NEAR(local.y, -10, 0.01);
}

// GetOrAddComponent is called on a component rather than a node, so the test needs one to start
// from.
struct Marker : Engine::Component {};

TEST_F(HelpersSceneTest, GetOrAddComponentAddsOnlyOnce) {
    Engine::Node* node = Engine::SceneManager::CreateNode("Node");
    auto* owner = node->AddComponent<Marker>();
    auto* added = ExtensionMethods::GetOrAddComponent<Engine::AudioSource>(*owner);
    EXPECT_EQ(ExtensionMethods::GetOrAddComponent<Engine::AudioSource>(*owner), added);
    // The marker and a single AudioSource; a second call that added another would make three.
    EXPECT_EQ(node->Components().size(), 2u);
}

TEST_F(HelpersSceneTest, ActionsQueuedFromAnotherThreadRunOnTheMainThreadNextFrameInOrder) {
    RoutineRunner* runner = RoutineRunner::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GetNode()->Name(), "[TarnFramework.Extension.RoutineExtensions.RoutineRunner]");
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    // Joining the thread before any check means that all three actions are queued by then. The
    // list is still empty afterwards, which shows that queuing does not run an action on the
    // calling thread. The vectors need no lock, because the actions touch them only during Run.
    // The loop counter is captured by value so that each action keeps its own number.
    std::thread([&] {
        for (int i = 0; i < 3; ++i)
            runner->RunInMainThread([&, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    }).join();
    EXPECT_TRUE(ran.empty());
    Run();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    Run();
    EXPECT_EQ(ran.size(), 3u) << "each action runs once";
}

// Never ends by itself: it counts once, gives way until the next frame and counts again. The
// counter belongs to the caller and must outlive the routine or its stop.
Engine::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await Engine::NextFrame{};
    }
}

TEST_F(HelpersSceneTest, RoutinesRunOnTheRunnerUntilStopped) {
    int frames = 0;
    RoutineRunner* runner = RoutineRunner::Instance();
    Engine::RoutineHandle handle = runner->RunAsync(CountFrames(&frames));
    Run(3);
    const int counted = frames;
    // At least three rather than exactly three, so the test does not depend on whether the routine
    // takes its first step at the start or in the first frame.
    EXPECT_GE(counted, 3);
    runner->Stop(handle);
    Run(3);
    // Three more frames have passed, so an unchanged count shows that the routine was really
    // stopped.
    EXPECT_EQ(frames, counted);
}

TEST_F(HelpersSceneTest, ThreadHelperRunsTheActionOnAnotherThread) {
    std::atomic<bool> done{false};
    std::thread::id ranOn;
    TarnFramework::ThreadUtils::ThreadHelper::Run([&] {
        ranOn = std::this_thread::get_id();
        // Set after the id is stored, so the waiting thread, once it sees true, also sees the id.
        done = true;
        done.notify_one();
    });
    // Blocks while the flag is false and returns at once if the action has already finished, so it
    // does not matter which thread is faster.
    done.wait(false);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace ServicesTest
