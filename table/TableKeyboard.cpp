/*
 * Looks up the button that belongs to a pressed key and clicks it, so the keyboard runs the
 * button's own handlers and no game rule is repeated here. A new shortcut needs a case in the
 * lookup, and a new button also a field and a binding.
 */
#include "table/TableKeyboard.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"

void TableKeyboard::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_dealButton", _dealButton);
    references.Bind("_hitButton", _hitButton);
    references.Bind("_standButton", _standButton);
    references.Bind("_doubleButton", _doubleButton);
    references.Bind("_splitButton", _splitButton);
    references.Bind("_surrenderButton", _surrenderButton);
}

void TableKeyboard::OnKeyDown(Engine::Key key) {
    // The lookup gives null for a key without a shortcut, and that key is ignored.
    if (Engine::Button* button = ButtonFor(key)) button->Click();
}

Engine::Button* TableKeyboard::ButtonFor(Engine::Key key) const {
    switch (key) {
        case Engine::Key::Space:
        case Engine::Key::Enter:
            return _dealButton;
        case Engine::Key::H:
            return _hitButton;
        case Engine::Key::S:
            return _standButton;
        case Engine::Key::D:
            return _doubleButton;
        case Engine::Key::P:
            return _splitButton;
        case Engine::Key::R:
            return _surrenderButton;
        default:
            return nullptr;
    }
}

BJ_REGISTER_COMPONENT(TableKeyboard);
