/*
 * Loads a snapping scroll view with pages cloned from a template, then moves it by page calls and
 * by simulated swipes. The checks compare the content's local x with the position that centres the
 * expected page, and a journal records the two page events. A test that loads another layout gets
 * another view, so it must fetch `view` again, and call Watch again if it reads the journal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "framework/ui/SnapScrollView.h"

namespace FrameworkUiTest {
namespace {

using TarnFramework::UI::SnapScrollView;

constexpr const char* Scroll = "Canvas/Scroll";
constexpr const char* Content = "Canvas/Scroll/Content";

// A 600 x 400 viewport in the canvas's centre, pages of 600 x 400 with a gap of 40 from a
// template; `fields` adds to or replaces the snap view's fields.
std::string ScrollLayout(const std::string& fields) {
    // `fields` is pasted straight after the "_gaps" entry, so it must start with a comma, as in `,
    // "_pageCount": 3`.
    return R"({"name": "Fixture", "root": {"name": "Canvas", "children": [
        {"name": "Template", "active": false, "components": [{"type": "Image"}]},
        {"name": "Scroll", "size": [600, 400], "components": [
            {"type": "Image"},
            {"type": "ScrollView", "refs": {"content": "Canvas/Scroll/Content"}},
            {"type": "SnapScrollView", "fields": {"_pageSize": [600, 400], "_gaps": [40, 0])" +
           fields + R"(}, "refs": {"_pageTemplate": "Canvas/Template"}}],
         "children": [{"name": "Content", "size": [600, 400]}]}]}})";
}

class SnapScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        LoadLayout(ScrollLayout(R"(, "_pageCount": 3)"));
        Watch();
    }
    // Called after the layout is loaded, so events raised by the loading itself are not in the
    // journal.
    void Watch() {
        view = Get<SnapScrollView>(Scroll);
        view->_onPageNumberChanged.AddListener([this](int page, int count) {
            journal.push_back("number " + std::to_string(page) + "/" + std::to_string(count));
        });
        view->_onPageChanged.AddListener([this](int page, Engine::Node* node) {
            journal.push_back("changed " + std::to_string(page) + " " + (node ? node->Name() : "none"));
        });
    }
    // Moves opposite to the pages: a page laid out at 640 is centred when this is -640.
    float ContainerX() const { return Find(Content)->localPosition.x; }
    // Presses the viewport's centre, moves `dx` screen pixels in even steps over `seconds`
    // (one frame each) and releases there.
    void Swipe(float dx, double seconds) {
        Engine::Vector2 at = Engine::RectTransformUtility::ScreenCenterOf(*Find(Scroll));
        // 60 frames a second, so 0.2 s makes 12 moves. Rounding keeps a product that falls just
        // below a whole number from losing a move.
        const int moves = static_cast<int>(std::lround(seconds * 60));
        app.Press(at);
        // Counting from i + 1 makes the last move land on the full `dx`, so the release at that
        // same point adds no further movement.
        for (int i = 0; i < moves; ++i)
            app.Move({at.x + dx * static_cast<float>(i + 1) / static_cast<float>(moves), at.y});
        app.Release({at.x + dx, at.y});
    }
    // Two seconds are enough for a glide to come to rest.
    void Settle() { AdvanceTo(Now() + 2); }

    SnapScrollView* view = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SnapScrollViewTest, ThreePagesWithGapsAreLaidOutAroundTheCentre) {
    const Engine::Node* content = Find(Content);
    // Three gaps and four page widths: 3 * 40 + 4 * 600 = 2520.
    EXPECT_EQ(content->size.x, 2520);
    ASSERT_EQ(content->Children().size(), 3u);
    // Neighbours are a page and a gap apart, 600 + 40 = 640, with the middle page at 0.
    const float pages[] = {-640, 0, 640};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(content->Children()[k]->localPosition.x, pages[k]);
        EXPECT_TRUE(content->Children()[k]->ActiveSelf());
        // Jumps without a glide, so the position can be read in the same frame.
        view->SetPage(k);
        EXPECT_EQ(ContainerX(), -pages[k]) << "the position that centres the page";
    }
}

// Moving the pointer left goes towards later pages. "Caught off-page" starts the drag with the
// container that far right of the current page, as when a glide is caught: a fast swipe counts
// from where the drag began, a slow drag from the current page.
TEST_F(SnapScrollViewTest, ADragEndsOnTheRightPage) {
    struct Case {
        const char* what;
        float caughtAt;
        float dx;
        double seconds;
        int page;
    };
    // Page 1 of 0 to 2 is the start, so each case has a page on either side. The last two differ
    // only in distance: 590 still counts as a fast swipe, while 600, a whole page, does not. Both
    // bring the content back to about 0, where the nearest page is page 1.
    const Case cases[] = {
        {"0.2 s over 150: one page", 0, -150, 0.2, 2},
        {"0.4 s over 150: past the auto offset, one page", 0, -150, 0.4, 2},
        {"0.4 s over 80: back to the current page", 0, -80, 0.4, 1},
        {"fast, backwards", 0, 150, 0.2, 0},
        {"fast over 590 caught off-page: one page on", 590, -590, 0.1, 2},
        {"fast over 600 caught off-page: slow, the nearest page", 600, -600, 0.1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the content back at 0, which makes `caughtAt` the exact offset from the current
        // page.
        view->SetPage(1);
        Find(Content)->localPosition.x += c.caughtAt;
        Swipe(c.dx, c.seconds);
        Settle();
        EXPECT_EQ(view->CurrentPage(), c.page);
        // Page 2 rests at -640, page 1 at 0 and page 0 at 640.
        EXPECT_EQ(ContainerX(), 640.0f * static_cast<float>(1 - c.page));
        EXPECT_FALSE(view->IsGliding());
    }
}

TEST_F(SnapScrollViewTest, ThePageNumberIsRaisedAtTheGlidesStartThePageChangeAtItsEnd) {
    view->SetPage(0);
    // Drops what SetPage may have raised, so only the events of the glide are compared.
    journal.clear();
    view->NextPage();
    EXPECT_EQ(journal, std::vector<std::string>{"number 1/3"});
    app.RunOneFrame();
    EXPECT_EQ(journal.size(), 1u) << "still gliding";
    Settle();
    // A page cloned from the template carries its name, hence "Template".
    EXPECT_EQ(journal, (std::vector<std::string>{"number 1/3", "changed 1 Template"}));
    view->SetPage(2);
    journal.clear();
    view->NextPage();
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"number 2/3", "changed 2 Template"}))
        << "the last page keeps its page and still says so";
}

TEST_F(SnapScrollViewTest, ANegativeStartPageShowsTheFirst) {
    LoadLayout(ScrollLayout(R"(, "_pageCount": 3, "_startPage": -2)"));
    view = Get<SnapScrollView>(Scroll);
    // The start page -2 is raised to 0, whose centring position is 640.
    EXPECT_EQ(view->CurrentPage(), 0);
    EXPECT_EQ(ContainerX(), 640);
}

TEST_F(SnapScrollViewTest, WithoutPagesEveryPageCallDoesNothing) {
    for (const char* count : {R"(, "_pageCount": 0)", R"(, "_pageCount": -4)"}) {
        SCOPED_TRACE(count);
        LoadLayout(ScrollLayout(count));
        // Without pages there is nothing to glide to, so neither event may come from the page
        // calls or from the swipe.
        journal.clear();
        Watch();
        view->SetPage(1);
        view->LerpToPage(1);
        view->NextPage();
        view->PreviousPage();
        Swipe(-150, 0.2);
        Settle();
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(view->PageCount(), 0);
        EXPECT_TRUE(Find(Content)->Children().empty());
    }
}

// Loaded twice within one frame (a button's tap), the view lays out new pages only, never one
// whose destruction waits for the frame's end.
TEST_F(SnapScrollViewTest, LoadTwiceBuildsFreshPages) {
    // Refs instead of plain pointers, because they can still be tested after the nodes are
    // destroyed.
    std::vector<Engine::Ref<Engine::Node>> first;
    for (auto& page : Find(Content)->Children()) first.emplace_back(page.get());
    std::vector<Engine::Node*> laidOut;
    // A delay of 0 runs the callback within the next frame, before the destroyed pages are really
    // removed. The children are collected there too, as this is the only moment when old and new
    // pages could be mixed up.
    Engine::Tween::DelayedCall(*Find(Scroll), 0, [this, &laidOut] {
        view->Load(0, 3);
        view->Load(1, 5);
        for (auto& page : Find(Content)->Children()) laidOut.push_back(page.get());
    });
    app.RunOneFrame();
    ASSERT_EQ(laidOut.size(), 5u);
    for (Engine::Node* page : laidOut)
        for (auto& old : first) EXPECT_NE(page, old.Get());
    const Engine::Node* content = Find(Content);
    EXPECT_EQ(content->Children().size(), 5u);
    // Five gaps and six page widths, 3800, so the three pages of the first Load leave no trace in
    // the size.
    EXPECT_EQ(content->size.x, 5 * 40 + 6 * 600);
    EXPECT_EQ(view->CurrentPage(), 1);
    // Five pages are centred at -1280, -640, 0, 640 and 1280, so page 1 needs the content at 640.
    EXPECT_EQ(ContainerX(), 640);
    for (auto& old : first) EXPECT_FALSE(old) << "the first pages are gone";
}

}  // namespace
}  // namespace FrameworkUiTest
