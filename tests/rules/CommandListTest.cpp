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
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(static_cast<int>(list[i].GameCommand()), expected[i]);
        EXPECT_EQ(list.KindAt(i), list[i].GameCommand());
    }
    EXPECT_NE(list.As<SplitCommand>(8), nullptr);
    EXPECT_EQ(list.As<SplitCommand>(7), nullptr) << "a record of another class reads as none";
    EXPECT_EQ(list.As<SplitCommand>(99), nullptr);
}

}  // namespace
