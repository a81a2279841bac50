/*
 * Checks how text is split into lines and placed runs, first through LayoutText with a made-up
 * fixed-width measure, then through a Label with its real font. The table cases turn each line
 * into a short string, so expected positions can be exact. The label tests can only bound
 * positions and heights, since those depend on the font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

// Every character is 10 units wide, a tab stop every 40.
float Monospace(std::string_view text) {
    return 10.0f * static_cast<float>(text.size());
}

// One row of the table; a maxWidth of 0 means no wrapping.
struct LayoutCase {
    const char* name;
    const char* text;
    float maxWidth;
    // Each line as its runs "x:text", joined by '|'.
    std::vector<std::string> lines;
};

// Positions are cut to whole units, which loses nothing with the 10-unit characters. A line
// without runs gives an empty string, as the blank line in "Win\n\nLose" expects.
std::string Describe(const TextLine& line) {
    std::string out;
    for (auto& run : line.runs) {
        if (!out.empty()) out += '|';
        out += std::to_string(static_cast<int>(run.x)) + ":" + run.text;
    }
    return out;
}

class LayoutCases : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutCases, LinesAndRuns) {
    const LayoutCase& c = GetParam();
    // The 40 is the distance between tab stops, four characters of this measure.
    auto lines = LayoutText(c.text, c.maxWidth, 40, Monospace);
    std::vector<std::string> described;
    for (auto& line : lines) described.push_back(Describe(line));
    EXPECT_EQ(described, c.lines);
}

// A tab goes to the next stop beyond the text, and a column starts at the same place on each line
// that reaches it. In TabsLineUpAcrossLines "Minimum:" ends at 80, so its tab goes to 120; "Max:"
// ends at 40 but its "2" is moved to 120 as well. The second column ends at 130, which puts the
// third at 160. Wrapping measures whole words: "aaa bbb" is 70 and fits in 75, while adding " ccc"
// would make 110.
INSTANTIATE_TEST_SUITE_P(
    Text, LayoutCases,
    testing::Values(LayoutCase{"OneLine", "Deal", 0, {"0:Deal"}},
                    LayoutCase{"LineBreaks", "Win\n\nLose", 0, {"0:Win", "", "0:Lose"}},
                    LayoutCase{"TabMovesToNextStop", "Bet\t100", 0, {"0:Bet|40:100"}},
                    LayoutCase{"TabAtAStopMovesAWholeStop", "Ante\tx", 0, {"0:Ante|80:x"}},
                    LayoutCase{"TwoTabs", "a\t\tb", 0, {"0:a|80:b"}},
                    LayoutCase{"TabsLineUpAcrossLines",
                               "Minimum:\t1\tx\nMax:\t2\ty\nNo tab",
                               0,
                               {"0:Minimum:|120:1|160:x", "0:Max:|120:2|160:y", "0:No tab"}},
                    LayoutCase{"EachColumnLinesUpOnItsOwn",
                               "a\tbbbbbbb\tc\nd\te\tf",
                               0,
                               {"0:a|40:bbbbbbb|120:c", "0:d|40:e|120:f"}},
                    LayoutCase{"WrapAtSpaces", "aaa bbb ccc", 75, {"0:aaa bbb", "0:ccc"}},
                    LayoutCase{
                        "LongWordKeepsItsOwnLine", "a verylongword b", 50, {"0:a", "0:verylongword", "0:b"}},
                    LayoutCase{"NoWrapWithoutWidth", "aaa bbb ccc", 0, {"0:aaa bbb ccc"}},
                    LayoutCase{"BreakAndWrapTogether", "aa bb\ncc dd", 45, {"0:aa", "0:bb", "0:cc", "0:dd"}}),
    [](const auto& layout) { return layout.param.name; });

// Two letters count 20, not the 40 with both spaces. Empty text gives no lines at all, unlike a
// blank line between breaks.
TEST(LayoutWidths, TrailingSpacesDoNotCount) {
    auto lines = LayoutText("ab  ", 0, 40, Monospace);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].width, 20);
    EXPECT_TRUE(LayoutText("", 100, 40, Monospace).empty());
}

// The same rules with the real font, as a label sets them on a 1080 x 1920 screen.
class LabelLayout : public testing::Test {
protected:
    // Scenes are reached through static calls, so the reset comes before and after each test to
    // keep one from seeing another's.
    void SetUp() override {
        FrameLoop::Reset();
        Screen::SetSize(1080, 1920);
        Node* canvas = SceneManager::CreateScene("Labels").CreateRoot("Canvas");
        canvas->isCanvas = true;
        Node* node = canvas->CreateChild("Label");
        node->size = {300, 400};
        _label = node->AddComponent<Label>();
        _label->style.fontSize = 30;
    }
    void TearDown() override { FrameLoop::Reset(); }
    Label* _label = nullptr;
};

// The leading tab leaves no empty run behind, so the amount is the second line's only run.
TEST_F(LabelLayout, LineBreaksAndTabs) {
    _label->SetText("Balance\n\t1.000");
    auto lines = _label->Layout();
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[1].runs.size(), 1u);
    EXPECT_EQ(lines[1].runs[0].text, "1.000");
    // The tab stop is four spaces wide: at least a few units in, well short of the width.
    EXPECT_GT(lines[1].runs[0].x, 10);
    EXPECT_LT(lines[1].runs[0].x, 100);

    // Read straight after SetText, with no frame in between.
    float twoLines = _label->PreferredHeight();
    _label->SetText("Balance");
    float oneLine = _label->PreferredHeight();
    EXPECT_GT(oneLine, 25);
    EXPECT_GT(twoLines, oneLine * 1.8f);
}

TEST_F(LabelLayout, WrapsToItsRectangleOnlyWhenAsked) {
    _label->SetText("You have run out of chips for this table");
    auto wrapped = _label->Layout();
    EXPECT_GE(wrapped.size(), 2u);
    // Half a unit of slack over the node's width of 300 allows for rounding.
    for (auto& line : wrapped) EXPECT_LE(line.width, 300.5f) << Describe(line);
    // Only the style changes here; the next Layout call has to pick it up with the same text.
    _label->style.wrap = false;
    EXPECT_EQ(_label->Layout().size(), 1u);
}

}  // namespace
}  // namespace Engine
