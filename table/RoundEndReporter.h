#pragma once

#include "rules/card/GameDefine.h"

// What the end of a round tells the services beyond the table: the leaderboard, the level mode,
// the interstitial advertisement and the rating prompt. The command player calls the three
// steps at their moments of the end of the round, which fix what each one sees.
class RoundEndReporter {
public:
    // As the end begins: the balance with the round's winnings, before the last main bet is
    // staked again.
    void ReportBalance() const;
    // Once the table is back to betting, before the level mode's score is shown.
    void ReportResult(GameResult result) const;
    // Last of all, after the last main bet is staked again.
    void ReportRoundPlayed(GameResult result) const;
};
