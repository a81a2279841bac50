#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

// Keyboard shortcuts for the table's buttons on the desktop: H hit, S stand, D double,
// P split, R surrender, Space or Enter deal. A key clicks its button only where a tap on it
// would (Button::Click), so it can never do what the screen does not offer: a hidden or dead
// button, or one under a dialog or an ad, ignores its key.
class TableKeyboard final : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void OnKeyDown(Engine::Key key) override;

private:
    Engine::Button* ButtonFor(Engine::Key key) const;

    Engine::Button* _dealButton = nullptr;
    Engine::Button* _hitButton = nullptr;
    Engine::Button* _standButton = nullptr;
    Engine::Button* _doubleButton = nullptr;
    Engine::Button* _splitButton = nullptr;
    Engine::Button* _surrenderButton = nullptr;
};
