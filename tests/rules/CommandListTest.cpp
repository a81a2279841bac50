/*
 * Checks a list that takes records of different classes in order and answers questions about them
 * by kind. Add returns the new record so its fields can be filled in place, and As and Last hand a
 * record back under its own class, or null when there is none. The tests keep two views apart:
 * size covers the records stored, while CountOf and KindFromEnd cover those added since the last
 * clear. KeepOnly narrows the first view and leaves the second whole.
 */
#include <gtest/gtest.h>

#include "rules/command/GameCommandList.h"

namespace {

// Every record class reports its own kind, both through the record and through the list.
TEST(GameCommandList, KindsMatchTheirRecords) {
    GameCommandList list;
    list.Add<ShuffleCommand>();
    list.Add<DealCardCommand>();
    list.Add<ShowScoreCommand>();
    list.Add<ActiveActionCommand>();
    list.Add<GameResultCommand>();
    list.Add<NotifyInsuranceCommand>();
    list.Add<HideAllActievButtonCommand>();
    list.Add<DealerFlipCardCommand>();
    list.Add<SplitCommand>();
    list.Add<SwitchSlotCommand>();
    list.Add<EndGameCommand>();
    list.Add<SwitchToDealerCommand>();
    list.Add<CheckSpecialPairCommand>();
    list.Add<DoubleCommand>();
    list.Add<OutOfMoneyCommand>();
    // No record reports kind 8, so position and kind part there: the split record is at index 8
    // but reports 9. As takes the position, which is why 8 finds it below.
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
    // This has to stop the test on a mismatch, since the loop would otherwise index past the end
    // of expected.
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(static_cast<int>(list[i].GameCommand()), expected[i]);
        EXPECT_EQ(list.KindAt(i), list[i].GameCommand());
    }
    EXPECT_NE(list.As<SplitCommand>(8), nullptr);
    EXPECT_EQ(list.As<SplitCommand>(7), nullptr) << "a record of another class reads as none";
    EXPECT_EQ(list.As<SplitCommand>(99), nullptr);
}

// The tally of kinds agrees with a walk of the records, in a copy too, and a cleared list
// that is filled again counts only its new records.
TEST(GameCommandList, CountsEachKindItHolds) {
    using Command = GameCommandModel::Command;
    GameCommandList list;
    list.Add<DealCardCommand>();
    list.Add<ShowScoreCommand>();
    list.Add<DealCardCommand>();
    list.Add<EndGameCommand>();
    const auto walked = [](const GameCommandList& of, Command kind) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < of.size(); ++i) count += of.KindAt(i) == kind ? 1 : 0;
        return count;
    };
    const GameCommandList copy = list;
    // The cast gives both pointers one type, without which the braced list could not be deduced.
    for (const GameCommandList* counted : {static_cast<const GameCommandList*>(&list), &copy}) {
        for (int kind = 0; kind <= static_cast<int>(Command::OutOfMoney); ++kind)
            EXPECT_EQ(counted->CountOf(static_cast<Command>(kind)),
                      walked(*counted, static_cast<Command>(kind)))
                << "kind " << kind;
    }
    EXPECT_EQ(list.CountOf(Command::DealCard), 2u);
    list.clear();
    list.Add<ShuffleCommand>();
    EXPECT_EQ(list.CountOf(Command::DealCard), 0u);
    EXPECT_EQ(list.CountOf(Command::EndGame), 0u);
    EXPECT_EQ(list.CountOf(Command::Shuffle), 1u);
}

// A list kept to some kinds stores only their records, across a clear too, while it still counts
// every record and names the last four kinds added.
TEST(GameCommandList, KeepsOnlyTheKindsAskedForYetCountsAndNamesEveryRecord) {
    using Command = GameCommandModel::Command;
    GameCommandList list;
    list.KeepOnly(GameCommandList::Kinds({Command::ActiveAction, Command::EndGame}));
    list.Add<ShuffleCommand>();
    list.Add<DealCardCommand>();
    // A record of a kind that is not kept can still be written to, so callers need not know about
    // the filter.
    list.Add<ShowScoreCommand>().Score = 20;
    list.Add<EndGameCommand>().Coin = 7;
    list.Add<OutOfMoneyCommand>();
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.Added(), 5u);
    EXPECT_EQ(list.CountOf(Command::DealCard), 1u);
    EXPECT_EQ(list.CountOf(Command::OutOfMoney), 1u);
    EXPECT_EQ(list.KindFromEnd(0), Command::OutOfMoney);
    EXPECT_EQ(list.KindFromEnd(1), Command::EndGame);
    EXPECT_EQ(list.KindFromEnd(3), Command::DealCard);
    // Five were added, so position 4 from the end would be the shuffle.
    EXPECT_EQ(list.KindFromEnd(4), std::nullopt) << "only the last four are named";
    ASSERT_NE(list.Last<EndGameCommand>(), nullptr);
    EXPECT_EQ(list.Last<EndGameCommand>()->Coin, 7);
    EXPECT_EQ(list.Last<ShowScoreCommand>(), nullptr) << "a kind not kept has no record";

    // The filter set by KeepOnly outlives the clear: the deal card added next is counted and named
    // but not stored, so size is 1.
    list.clear();
    list.Add<DealCardCommand>();
    list.Add<ActiveActionCommand>().ActiveHit = true;
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.KindFromEnd(1), Command::DealCard);
    EXPECT_EQ(list.KindFromEnd(2), std::nullopt) << "a cleared list names only its new records";
    ASSERT_NE(list.Last<ActiveActionCommand>(), nullptr);
    EXPECT_TRUE(list.Last<ActiveActionCommand>()->ActiveHit);
    EXPECT_EQ(list.Last<EndGameCommand>(), nullptr);
}

}  // namespace
