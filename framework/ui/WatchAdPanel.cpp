/*
 * Puts a pay-or-watch choice to the player and reports the outcome through the callbacks kept by
 * Setup. OnClose, OnWatch and OnHide each stop the countdown first and then go through Choose.
 * OnShown starts two routines on this component, one redrawing the seconds and one declining when
 * time is up. It reads the countdown settings at that moment, so SetDecisionDuration must be
 * called earlier to have a countdown run.
 */
#include "framework/ui/WatchAdPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Label.h"

namespace TarnFramework::UI::WatchAd {

BJ_REGISTER_COMPONENT(WatchAdPanel);

void WatchAdPanel::BindReferences(Engine::SceneReferences& references) {
    BindPanel(references);
    references.Bind("_decisionDuration", _decisionDuration);
    references.Bind("_enableDecision", _enableDecision);
    references.BindOptional("_buttonPaid", _buttonPaid);
    references.BindOptional("_buttonWatch", _buttonWatch);
    references.Bind("_title", _title);
    references.BindOptional("_paidButtonTitle", _paidButtonTitle);
    references.BindOptional("_watchButtonTitle", _watchButtonTitle);
    references.BindOptional("_durationTitle", _durationTitle);
    references.BindOptional("_buttonClose", _buttonClose);
}

void WatchAdPanel::Awake() {
    BasePanel::Awake();
    OnClick(_buttonPaid, [this] { OnClose(true); });
    OnClick(_buttonWatch, [this] { OnWatch(); });
    OnClick(_buttonClose, [this] { OnClose(false); });
}

void WatchAdPanel::Setup(float paidValue, PaidCallback onPaid, Action onWatch) {
    _onPaid = std::move(onPaid);
    _onWatch = std::move(onWatch);
    _paidValue = paidValue;
    // Overwrites the pay button's text with the number, so a custom text from SetLabelButtonPaid
    // has to be set after Setup.
    SetLabelButtonPaid(NumberText(paidValue));
}

void WatchAdPanel::SetTitle(const std::string& title) {
    _title->SetText(title);
}

void WatchAdPanel::SetLabelButtonPaid(const std::string& value) {
    if (_paidButtonTitle) _paidButtonTitle->SetText(value);
}

void WatchAdPanel::SetLabelButtonWatch(const std::string& label) {
    if (_watchButtonTitle) _watchButtonTitle->SetText(label);
}

void WatchAdPanel::SetDecisionDuration(bool enable, float duration) {
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // durations.
    if (enable && !(duration > 0)) {
        Engine::Log::Warning("WatchAdPanel on " + GetNode()->Path() + ": a countdown of " +
                             NumberText(duration) + " s is switched off");
        enable = false;
    }
    _enableDecision = enable;
    if (!enable) {
        StopCountdown();
        return;
    }
    // Stored only when enabled; switching the countdown off keeps the earlier duration.
    _decisionDuration = duration;
    ShowSeconds(duration);
}

void WatchAdPanel::SetEnablePaidButton(bool enable) {
    if (_buttonPaid) _buttonPaid->SetActive(enable);
}

void WatchAdPanel::SetEnableButtonWatch(bool enable) {
    if (_buttonWatch) _buttonWatch->SetActive(enable);
}

void WatchAdPanel::OnShown() {
    if (!_enableDecision) return;
    // The label's routine first: in the frame both end, it shows 0 before the panel declines.
    (void)Engine::RoutineScheduler::Start(*this, CountDown());
    (void)Engine::RoutineScheduler::Start(*this, Decide());
}

Engine::Routine WatchAdPanel::Decide() {
    co_await Engine::WaitSeconds{_decisionDuration};
    OnClose(false);
}

Engine::Routine WatchAdPanel::CountDown() {
    // A duration under one second is a single step: 0.5 s goes straight to 0. With 5 s the label
    // runs 4, 3, 2, 1, 0.
    const float step = std::min(_decisionDuration, 1.0f);
    float remaining = _decisionDuration;
    // Has no exit of its own: the loop runs until StopCountdown stops the routine.
    for (;;) {
        co_await Engine::WaitSeconds{step};
        remaining = std::clamp(remaining - step, 0.0f, _decisionDuration);
        ShowSeconds(remaining);
    }
}

void WatchAdPanel::ShowSeconds(float seconds) {
    // The cast drops the fraction, so 2.5 s reads as 2.
    if (_durationTitle) _durationTitle->SetText(std::to_string(static_cast<int>(seconds)));
}

void WatchAdPanel::StopCountdown() {
    Engine::RoutineScheduler::StopAll(*this);
}

void WatchAdPanel::OnClose(bool isPaid) {
    StopCountdown();
    // The callback and value are read when the lambda runs, so a Setup call made before then
    // changes what is reported.
    Choose([this, isPaid] {
        if (_onPaid) _onPaid(isPaid, _paidValue);
    });
}

void WatchAdPanel::OnWatch() {
    StopCountdown();
    // Choose is called even without a watch callback; its result decides whether the callback
    // runs.
    if (Choose(nullptr) && _onWatch) _onWatch();
}

void WatchAdPanel::OnHide(Action callback) {
    StopCountdown();
    Choose(std::move(callback));
}

}  // namespace TarnFramework::UI::WatchAd
