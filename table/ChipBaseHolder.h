#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Node;
}

class ChipUI;
class ChipUIPool;

// A place that holds or gives chips: a tray spot or a bet area.
class ChipBaseHolder : public Engine::Component {
public:
    // Seconds of a chip's flight between a holder and the tray.
    static constexpr float _TIME_MOVE = 0.4f;

    void BindReferences(Engine::SceneReferences& references) override;

    // The chip that leaves this holder when a gesture starts on it, or none.
    virtual ChipUI* PopChip(ChipUI* chip);
    // Flies the chip to the tray chip `genHolder` and into the pool when it arrives.
    virtual void BackChipToGenerate(ChipUI* chipUI, Engine::Node* genHolder);
    virtual void AddChip(ChipUI* chipUI, Engine::Node* holder);

    // Whether the holder's rectangle contains the screen point (pixels).
    bool IsPointerInRect(Engine::Vector2 screenPosition) const;
    bool AllowReceiveChip() const { return _allowReceiveChip; }

protected:
    bool _allowReceiveChip = false;
    ChipUIPool* _chipPool = nullptr;
    Engine::Node* _tempLayer = nullptr;
};
