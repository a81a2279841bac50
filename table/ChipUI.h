#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

// One chip view: a picture and the value it stands for. Tray chips, chips lying on the bet
// areas and the copies in the hands' pots are all ChipUI nodes circulating through ChipUIPool.
class ChipUI : public Engine::Component {
public:
    enum class State { Enable = 0, Disable = 1 };

    void BindReferences(Engine::SceneReferences& references) override;

    std::int64_t Coin() const { return _coin; }
    void UpdateCoin(std::int64_t coin) { _coin = coin; }
    void UpdateData(std::int64_t coin, const std::string& sprite);
    // A disabled chip is drawn dark so the player sees it cannot be afforded.
    void SetState(State state);
    State CurrentState() const { return _currentState; }
    bool AllowTouch() const { return _currentState == State::Enable; }

private:
    Engine::Image* _image = nullptr;
    std::int64_t _coin = 0;
    State _currentState = State::Enable;
};
