/*
 * Turns ad events into text lines, so that a test can compare a whole sequence with an expected
 * list. Each override hands its own name to Note, which appends it to the vector given at
 * construction. Other fakes may write to that same vector, which then shows calls and events in
 * the order they happened.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/systems/ads/IAdvertisementDelegate.h"

namespace FrameworkSystemsTest {

// Notes each event it is told as "delegate.<event>" in a journal a case shares.
class RecordingAdDelegate
    : public TarnFramework::Gameplay::GameSystem::Advertisements::IAdvertisementDelegate {
public:
    // Only a reference is kept, so the journal must outlive the delegate.
    explicit RecordingAdDelegate(std::vector<std::string>& journal) : _journal(journal) {}

    void OnBannerAdLoaded() override { Note("OnBannerAdLoaded"); }
    void OnBannerAdDismiss() override { Note("OnBannerAdDismiss"); }
    void OnBannerAdShow() override { Note("OnBannerAdShow"); }
    void OnBannerAdFailedToLoad() override { Note("OnBannerAdFailedToLoad"); }
    void OnInterstitialLoaded() override { Note("OnInterstitialLoaded"); }
    void OnInterstitialDismiss() override { Note("OnInterstitialDismiss"); }
    void OnInterstitialShow() override { Note("OnInterstitialShow"); }
    void OnInterstitialFailedToLoad() override { Note("OnInterstitialFailedToLoad"); }
    void OnRewardLoaded() override { Note("OnRewardLoaded"); }
    void OnRewardShow() override { Note("OnRewardShow"); }
    void OnRewardSkipped() override { Note("OnRewardSkipped"); }
    void OnRewardDismiss() override { Note("OnRewardDismiss"); }
    void OnRewardDidReward() override { Note("OnRewardDidReward"); }
    void OnRewardFailedToLoad() override { Note("OnRewardFailedToLoad"); }

private:
    // Appends and never clears, so repeated events give repeated lines: two OnRewardShow calls
    // leave "delegate.OnRewardShow" twice.
    void Note(const char* event) { _journal.push_back(std::string("delegate.") + event); }

    std::vector<std::string>& _journal;
};

}  // namespace FrameworkSystemsTest
