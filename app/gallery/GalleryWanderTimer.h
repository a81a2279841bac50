#pragma once

#include "framework/ui/states/IDecision.h"

namespace Gallery {

// Says yes once its state has been updated for `seconds` of game time.
class GalleryWanderTimer final : public TarnFramework::Core::StateManager::IDecision {
public:
    explicit GalleryWanderTimer(float seconds) : _seconds(seconds) {}
    void Update(TarnFramework::Core::StateManager::IState& state) override;
    bool Decision(TarnFramework::Core::StateManager::IState&) override { return _elapsed >= _seconds; }

private:
    float _seconds;
    float _elapsed = 0;
};

}  // namespace Gallery
