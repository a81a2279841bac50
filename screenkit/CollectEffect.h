#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Node;
}  // namespace Engine

// Chips given to the player (the daily reward, a rewarded video) fly from the middle of the
// screen into the balance label, and the label takes the new balance as they land: the player
// sees where the chips went. The store is credited before; only the label waits.
class CollectEffect : public Engine::Component {
public:
    static constexpr float _TIME_FLIGHT = 0.55f;   // seconds of one chip's flight
    static constexpr float _TIME_STAGGER = 0.07f;  // between two chips leaving
    static constexpr float _TIME_TOTAL = 1.2f;     // from Play until the label has settled

    void BindReferences(Engine::SceneReferences& references) override;

    // `coin` has just been added to the balance; the label shows the balance without it until
    // the chips arrive.
    void Play(std::int64_t coin);
    bool IsPlaying() const { return _playing; }
    // For chips credited under a cover the flight would play unseen (a rewarded video): they
    // wait, and `PlayHeld` brings them in once the cover is gone.
    void Hold(std::int64_t coin) { _held += coin; }
    void PlayHeld();

private:
    void Land();

    std::vector<Engine::Node*> _listChip;
    Engine::Label* _amountText = nullptr;  // "+1.000", rising from where the chips leave
    Engine::Label* _balance = nullptr;
    bool _playing = false;
    std::int64_t _held = 0;
};
