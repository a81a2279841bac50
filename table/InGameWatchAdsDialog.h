#pragma once

#include <cstdint>

#include "screenkit/BaseDialog.h"

namespace Engine {
class Label;
}

// The out-of-chips offer: watch a rewarded video for chips, and either continue at this table
// with free chips or go to another table (exactly one of the two is offered).
class InGameWatchAdsDialog : public BaseDialog {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateData(std::int64_t rewardCoin, std::int64_t continueCoin);
    void OnWatchAdClick();
    void OnContinueWithChipClick();
    void OnContinueWithOtherTableClick();
    // The ads side tells whether a rewarded video is ready.
    void OnRewardAdsVideoCallback(bool ready);

private:
    Engine::Label* _contentDialog = nullptr;
    Engine::Label* _contentWatchAds = nullptr;
    Engine::Label* _contenContinueChip = nullptr;
    Engine::Label* _contenContinueOtheTable = nullptr;
    // The watch-ad button: usable exactly while a rewarded video is ready.
    Engine::Button* _continueChipButton = nullptr;
    Engine::Button* _continueButton = nullptr;
    Engine::Button* _otherTableButton = nullptr;
};
