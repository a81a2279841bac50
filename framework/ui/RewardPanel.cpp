/*
 * Shows a reward amount with its unit and reports how the player answered. Setup writes the texts
 * and stores the amount that both callbacks later receive. Take and close share OnClose and differ
 * only in the flag passed on, while OnWatch calls its callback as the fade-out begins.
 */
#include "framework/ui/RewardPanel.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Label.h"

namespace TarnFramework::UI::Reward {

BJ_REGISTER_COMPONENT(RewardPanel);

void RewardPanel::BindReferences(Engine::SceneReferences& references) {
    BindPanel(references);
    references.Bind("_value_single", _value_single);
    references.Bind("_value_plurals", _value_plurals);
    references.Bind("_buttonGet", _buttonGet);
    references.Bind("_buttonWatch", _buttonWatch);
    references.Bind("_title", _title);
    references.Bind("_getButtonTitle", _getButtonTitle);
    references.Bind("_watchButtonTitle", _watchButtonTitle);
    references.Bind("_value", _value);
    references.Bind("_rewardDescription", _rewardDescription);
    references.BindOptional("_buttonClose", _buttonClose);
}

void RewardPanel::Awake() {
    BasePanel::Awake();
    OnClick(_buttonGet, [this] { OnClose(true); });
    OnClick(_buttonWatch, [this] { OnWatch(); });
    OnClick(_buttonClose, [this] { OnClose(false); });
}

void RewardPanel::Setup(float valueReward, ClosedCallback closeCallback, WatchCallback watchCallback) {
    // Only values above 1 take the plural: with the default words, 2.5 gives "2.5 golds", while 1
    // gives "1 gold" and 0.5 gives "0.5 gold".
    _value->SetText(NumberText(valueReward) + " " + (valueReward > 1 ? _value_plurals : _value_single));
    // This reads back the label just set, so it must come after it: 5 gives "Reward 5 golds".
    _rewardDescription->SetText("Reward " + _value->text);
    _onClosed = std::move(closeCallback);
    _onWatch = std::move(watchCallback);
    _valueReward = valueReward;
}

void RewardPanel::SetTitle(const std::string& title) {
    _title->SetText(title);
}

void RewardPanel::SetLableButtonGet(const std::string& label) {
    _getButtonTitle->SetText(label);
}

void RewardPanel::SetLabelButtonWatch(const std::string& label) {
    _watchButtonTitle->SetText(label);
}

void RewardPanel::SetValueDescription(const std::string& value) {
    _value_single = value;
    _value_plurals = value + "s";
}

void RewardPanel::SetEnableTakeButton(bool enable) {
    _buttonGet->SetActive(enable);
}

void RewardPanel::SetEnableButtonWatch(bool enable) {
    _buttonWatch->SetActive(enable);
}

void RewardPanel::OnClose(bool isTake) {
    Choose([this, isTake] {
        // The callback and the amount are read when the fade ends, not at the click, so both must
        // stay in place until then.
        if (_onClosed) _onClosed(isTake, _valueReward);
    });
}

void RewardPanel::OnWatch() {
    // Choose comes first: it returns false once a choice is taken, which keeps a second tap from
    // reaching the callback. It gets no callback of its own, as the report is made here.
    if (Choose(nullptr) && _onWatch) _onWatch(_valueReward);
}

}  // namespace TarnFramework::UI::Reward
