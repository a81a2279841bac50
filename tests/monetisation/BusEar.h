#pragma once

#include <string>
#include <vector>

#include "services/TarnMessenger.h"

namespace MonetisationTest {

// Hears the ads and rating events on the bus and writes them down in order.
struct BusEar {
    std::vector<std::string> heard;

    void Listen() {
        using TarnFramework::Messenger::TarnMessenger;
        TarnMessenger::AddEvent("RewardAdsVideoCallback", this, &BusEar::OnRewardAdsVideoCallback);
        TarnMessenger::AddEvent("WatchRewardAdsSuccess", this, &BusEar::OnWatchRewardAdsSuccess);
        TarnMessenger::AddEvent("CloseRewardVideo", this, &BusEar::OnCloseRewardVideo);
        TarnMessenger::AddEvent("ShowRating", this, &BusEar::OnShowRating);
    }
    void OnRewardAdsVideoCallback(bool ready) { heard.push_back(ready ? "ready" : "not ready"); }
    void OnWatchRewardAdsSuccess() { heard.push_back("WatchRewardAdsSuccess"); }
    void OnCloseRewardVideo() { heard.push_back("CloseRewardVideo"); }
    void OnShowRating() { heard.push_back("ShowRating"); }
    // What was heard since the last call.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

}  // namespace MonetisationTest
