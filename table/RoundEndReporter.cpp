#include "table/RoundEndReporter.h"

#include "monetisation/AdsManager.h"
#include "monetisation/GameCenter.h"
#include "monetisation/RatingManager.h"
#include "profile/GameDataManager.h"
#include "profile/LevelManager.h"

void RoundEndReporter::ReportBalance() const {
    GameCenter::GetInstance().ReportTopCoin(GameDataManager::Instance().Coin());
}

// Anything but a win counts as a loss for the level mode, a tie included.
void RoundEndReporter::ReportResult(GameResult result) const {
    LevelManager& level = LevelManager::Default();
    if (result == GameResult::Win)
        level.Win();
    else
        level.Lose();
}

void RoundEndReporter::ReportRoundPlayed(GameResult result) const {
    AdsManager::GetInstance().RequestInterstitial();
    RatingManager::GetInstance().CountGame(result == GameResult::Win);
}
