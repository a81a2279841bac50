/*
 * Plays rounds on the real table and checks what ends up in the history file on disk. Expected
 * results are read back through a separate history object, while Restart followed by Open stands
 * for a new run that has to find the file again. Two tests write the file themselves first, one
 * filled to its capacity and one cut off in the middle.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/FileDataFolder.h"
#include "profile/RoundHistory.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

// The last hands: what the table writes of each round, and the history file's life across runs.
class RoundHistorySceneTest : public TableSceneFixture {
public:
    // Deals the stacked cards on a bet of 100 and stands until the round is over.
    void PlayRound(const std::vector<Rank>& shoe) {
        // Adds a chip without looking at what is already staked. A finished round stakes its bet
        // again, so a second call without a Restart and Open in between would start from more than
        // 100.
        TapChip(100);
        Deal(shoe);
        Settle();
        while (Interactable(std::string(Path::ActionGroup) + "/StandButton"))
            Tap(std::string(Path::ActionGroup) + "/StandButton");
        // The wait is bounded, so a round that never ends fails the assertion below instead of
        // hanging the run.
        for (int i = 0; i < 900 && !Interactable(Path::DealButton); ++i) Frames();
        ASSERT_TRUE(Interactable(Path::DealButton));
    }
    // The history as it is on disk now.
    std::deque<HistoryRound> Saved() const {
        // A fresh object on the same folder shows what was really written, not what the table
        // holds in memory.
        RoundHistory history(std::make_shared<Engine::FileDataFolder>(root / "data"));
        history.Load();
        return history.Rounds();
    }
    std::filesystem::path File() const {
        return (root / "data").string() + std::string(RoundHistory::FileName);
    }
    // Fillers differ only in Time, which is enough to tell which of them was dropped.
    static HistoryRound Filler(std::int64_t time) {
        return {time, "Quick play", {"10h 7d"}, "Kc 9s", {"Stand"}, 100, 0};
    }
};

TEST_F(RoundHistorySceneTest, ARoundIsWrittenWithItsCardsDecisionsAndChipsAndSurvivesARestart) {
    Open();
    // 10 and 7 against the dealer's 10 and 9: a stand loses the 100.
    PlayRound({Rank::N_10, Rank::N_10, Rank::N_9, Rank::N_7});
    const std::deque<HistoryRound> saved = Saved();
    ASSERT_EQ(saved.size(), 1u);
    const HistoryRound& round = saved.back();
    EXPECT_EQ(round.Table, "Quick play");
    // The stacked cards get the suits h, d, c, s in deal order. The dealer takes the first and
    // third and the player the second and fourth, hence 10d 7s here and 10h 9c for the dealer.
    EXPECT_EQ(round.Hands, (std::vector<std::string>{"10d 7s"}));
    EXPECT_EQ(round.Dealer, "10h 9c");
    EXPECT_EQ(round.Actions, (std::vector<std::string>{"Stand"}));
    EXPECT_EQ(round.Staked, 100);
    EXPECT_EQ(round.Returned, 0);
    EXPECT_EQ(round.Net(), -100);

    Restart();
    Open();
    ASSERT_EQ(Table().History().Rounds().size(), 1u);
    EXPECT_EQ(Table().History().Rounds().back(), round);
    PlayRound({Rank::N_10, Rank::N_10, Rank::N_9, Rank::N_7});
    EXPECT_EQ(Saved().size(), 2u) << "a new run adds to the history it found";
}

TEST_F(RoundHistorySceneTest, TheHistoryKeepsTheLastRoundsUpToItsCap) {
    std::deque<HistoryRound> full;
    // The times run from 0 to _CAPACITY - 1, so one more round pushes out time 0 and leaves 1 at
    // the front.
    for (std::size_t i = 0; i < RoundHistory::_CAPACITY; ++i)
        full.push_back(Filler(static_cast<std::int64_t>(i)));
    std::filesystem::create_directories(File().parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Restart. The directory is created first because a stream does not create it.
    std::ofstream(File()) << RoundHistory::Encode(full);
    Restart();
    Open();
    PlayRound({Rank::N_10, Rank::N_10, Rank::N_9, Rank::N_7});
    const std::deque<HistoryRound> saved = Saved();
    ASSERT_EQ(saved.size(), RoundHistory::_CAPACITY);
    EXPECT_EQ(saved.front().Time, 1) << "the oldest round went";
    EXPECT_EQ(saved.back().Dealer, "10h 9c") << "the new round came last";
}

TEST_F(RoundHistorySceneTest, ADamagedHistoryIsKeptAsideAndTheGameGoesOn) {
    std::filesystem::create_directories(File().parent_path());
    std::ofstream(File()) << "{\"Rounds\": [{\"Time\": ";
    Restart();
    Open();
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "RoundHistory.json is damaged"));
    EXPECT_TRUE(Table().History().Rounds().empty());
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(root / "data")) {
        const std::string name = entry.path().filename().string();
        keptAside =
            keptAside || (name != std::string(RoundHistory::FileName) && name.starts_with("RoundHistory"));
    }
    EXPECT_TRUE(keptAside) << "the damaged file is kept under another name";

    const std::int64_t before = Coin();
    PlayRound({Rank::N_10, Rank::N_10, Rank::N_9, Rank::N_7});
    // The 100 lost, and the same bet staked again for the next round.
    EXPECT_EQ(Coin(), before - 200);
    // Only the new round is there: nothing of the damaged text was carried over.
    EXPECT_EQ(Saved().size(), 1u);
}

}  // namespace
}  // namespace TableTest
