/*
 * Offers the dealing speeds as a row of buttons and marks the stored one. Options, marks and
 * DealSpeedSetting::_ALL are parallel lists: one index stands for the same speed in all three.
 * Awake checks their lengths before anything is wired, a tap goes through Choose to the store and
 * the marks, and OnEnable marks whatever is stored.
 */
#include "screenkit/SpeedSwitch.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screenkit/Sound.h"
#include "services/TarnSound2DPlayer.h"

using TarnFramework::Sound::TarnSound2DPlayer;

namespace {

constexpr std::size_t _SPEEDS = std::size(DealSpeedSetting::_ALL);

}  // namespace

void SpeedSwitch::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_options", _options);
    references.Bind("_marks", _marks);
}

void SpeedSwitch::Awake() {
    // The loops here and in Mark index these lists together, so a layout of another length is
    // refused whole.
    if (_options.size() != _SPEEDS || _marks.size() != _SPEEDS) {
        Engine::Log::Error("SpeedSwitch: the layout gives " + std::to_string(_options.size()) +
                           " options and " + std::to_string(_marks.size()) + " marks for " +
                           std::to_string(_SPEEDS) + " speeds");
        // With the lists empty, a later Mark loops over nothing and the switch stays inert instead
        // of reading past an end.
        _options.clear();
        _marks.clear();
        return;
    }
    for (std::size_t i = 0; i < _SPEEDS; ++i) {
        // Each button's listener captures its own copy of the speed, so it does not depend on the
        // loop index.
        const DealSpeed speed = DealSpeedSetting::_ALL[i];
        if (auto* caption = _options[i]->GetComponentInChildren<Engine::Label>())
            caption->SetText(std::string(DealSpeedSetting::NameOf(speed)));
        if (auto* button = _options[i]->GetComponent<Engine::Button>())
            button->onClick.AddListener([this, speed] { Choose(speed); });
    }
}

void SpeedSwitch::OnEnable() {
    Mark(DealSpeedSetting::Load());
}

void SpeedSwitch::Choose(DealSpeed speed) {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    DealSpeedSetting::Save(speed);
    Mark(speed);
}

void SpeedSwitch::Mark(DealSpeed chosen) {
    // Sets every mark, not just the chosen one, so the previous choice is cleared in the same
    // pass.
    for (std::size_t i = 0; i < _marks.size(); ++i) _marks[i]->SetActive(DealSpeedSetting::_ALL[i] == chosen);
}

BJ_REGISTER_COMPONENT(SpeedSwitch);
