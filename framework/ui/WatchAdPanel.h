#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/ui/BasePanel.h"

namespace Engine {
class Label;
}

namespace TarnFramework::UI::WatchAd {

// Asks to pay `_paidValue` or watch an advert, optionally with a countdown that starts when
// the fade-in ends and declines (OnClose(false)) on its own. Every way of closing the panel,
// OnHide too, stops the countdown: a hidden panel is never declined later.
// Layout: BasePanel's, fields "_decisionDuration" (seconds), "_enableDecision", references
// "_title" and, optional, "_buttonPaid" (OnClose(true)), "_buttonWatch" (OnWatch),
// "_paidButtonTitle", "_watchButtonTitle", "_durationTitle", "_buttonClose" (OnClose(false)).
class WatchAdPanel final : public BasePanel {
public:
    using PaidCallback = std::function<void(bool isPaid, float value)>;
    using Action = std::function<void()>;

    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;

    void Setup(float paidValue, PaidCallback onPaid, Action onWatch);
    void SetTitle(const std::string& title);
    void SetLabelButtonPaid(const std::string& value);
    void SetLabelButtonWatch(const std::string& label);
    // A duration of 0 s or less switches the countdown off, with a warning.
    void SetDecisionDuration(bool enable, float duration);
    void SetEnablePaidButton(bool enable);
    void SetEnableButtonWatch(bool enable);
    void OnClose(bool isPaid);
    void OnWatch();
    void OnHide(Action callback);

protected:
    void OnShown() override;

private:
    void StopCountdown();
    void ShowSeconds(float seconds);
    Engine::Routine Decide();
    Engine::Routine CountDown();

    float _decisionDuration = 5;
    bool _enableDecision = false;
    Engine::Node* _buttonPaid = nullptr;
    Engine::Node* _buttonWatch = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Label* _paidButtonTitle = nullptr;
    Engine::Label* _watchButtonTitle = nullptr;
    Engine::Label* _durationTitle = nullptr;
    PaidCallback _onPaid;
    Action _onWatch;
    float _paidValue = 0;
    Engine::Node* _buttonClose = nullptr;
};

}  // namespace TarnFramework::UI::WatchAd
