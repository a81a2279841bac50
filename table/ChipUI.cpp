/*
 * Holds a chip's value, picture and state. Disabling a chip changes its tint and what AllowTouch
 * reports; refusing the gesture is left to the caller, as ChipLayer does.
 */
#include "table/ChipUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Image.h"

void ChipUI::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_image", _image);
    references.Bind("_coin", _coin);
}

void ChipUI::UpdateData(std::int64_t coin, const std::string& sprite) {
    _coin = coin;
    _image->SetSprite(std::string_view(sprite));
}

void ChipUI::SetState(State state) {
    _currentState = state;
    _image->color = state == State::Enable ? Engine::Color{1, 1, 1, 1} : Engine::Color{0.3f, 0.3f, 0.3f, 1};
}

BJ_REGISTER_COMPONENT(ChipUI);
