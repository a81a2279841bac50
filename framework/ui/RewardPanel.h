#pragma once

#include <functional>
#include <string>

#include "framework/ui/BasePanel.h"

namespace Engine {
class Label;
}

namespace TarnFramework::UI::Reward {

// Offers a reward of `_valueReward` units, to take at once or to get by watching an advert.
// Taking (or closing) reports when the fade-out ends; watching reports at once.
// Layout: BasePanel's, fields "_value_single", "_value_plurals", references "_buttonGet"
// (OnClose(true)), "_buttonWatch" (OnWatch), "_title", "_getButtonTitle", "_watchButtonTitle",
// "_value", "_rewardDescription", "_buttonClose" (optional: OnClose(false)).
class RewardPanel final : public BasePanel {
public:
    using ClosedCallback = std::function<void(bool isTake, float value)>;
    using WatchCallback = std::function<void(float value)>;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    void Setup(float valueReward, ClosedCallback closeCallback, WatchCallback watchCallback);
    void SetTitle(const std::string& title);
    void SetLableButtonGet(const std::string& label);
    void SetLabelButtonWatch(const std::string& label);
    // The unit word and its plural (the word and "s"), from the next Setup on.
    void SetValueDescription(const std::string& value);
    void SetEnableTakeButton(bool enable);
    void SetEnableButtonWatch(bool enable);
    void OnClose(bool isTake);
    void OnWatch();

private:
    std::string _value_single = "gold";
    std::string _value_plurals = "golds";
    Engine::Node* _buttonGet = nullptr;
    Engine::Node* _buttonWatch = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Label* _getButtonTitle = nullptr;
    Engine::Label* _watchButtonTitle = nullptr;
    Engine::Label* _value = nullptr;
    Engine::Label* _rewardDescription = nullptr;
    ClosedCallback _onClosed;
    WatchCallback _onWatch;
    float _valueReward = 0;
    Engine::Node* _buttonClose = nullptr;
};

}  // namespace TarnFramework::UI::Reward
