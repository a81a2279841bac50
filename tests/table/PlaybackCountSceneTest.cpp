#include <string>

#include "engine/routine/RoutineScheduler.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

// One way a playback routine ends before its list's last command.
struct CutShort {
    const char* name;
    void (*cut)(MainGameUI& table);
};

// The soak, the scene tests and the frame benchmark wait for the count of lists being played
// to come back to zero between rounds, so it must come down however a playback ends.
class PlaybackCutShort : public TableSceneFixture, public ::testing::WithParamInterface<CutShort> {};

TEST_P(PlaybackCutShort, LeavesNoListCountedAsPlaying) {
    Open();
    TapChip(100);
    Deal({Rank::N_9, Rank::N_7, Rank::N_8, Rank::N_6});
    Advance(0.5);  // inside the opening list's shuffle wait
    MainGameUI& table = Table();
    ASSERT_EQ(table.RunningPlaybacks(), 1);

    GetParam().cut(table);
    Frames();
    EXPECT_EQ(table.RunningPlaybacks(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PlaybackCutShort,
    ::testing::Values(CutShort{"TheTablesNodeDeactivated",
                               [](MainGameUI& table) { table.GetNode()->SetActive(false); }},
                      CutShort{"TheTablesRoutinesStopped",
                               [](MainGameUI& table) { Engine::RoutineScheduler::StopAll(table); }}),
    [](const ::testing::TestParamInfo<CutShort>& way) { return std::string(way.param.name); });

}  // namespace
}  // namespace TableTest
