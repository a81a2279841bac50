#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

// A short line over the table that tells the player why something did not happen (a chip the
// table's limit refused). It fades in, stays a moment and fades out by itself; a new line
// replaces the one showing and starts its time again.
class TableNotice : public Engine::Component {
public:
    static constexpr float _TIME_FADE = 0.2f;  // seconds, in and out
    static constexpr float _TIME_SHOW = 1.6f;  // seconds fully shown

    void BindReferences(Engine::SceneReferences& references) override;

    void Show(const std::string& text);
    const std::string& Text() const;

private:
    Engine::CanvasGroup* _group = nullptr;
    Engine::Label* _text = nullptr;
};
