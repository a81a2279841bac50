#include "screenkit/NoticeOverlay.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Label.h"

BJ_REGISTER_COMPONENT(NoticeOverlay);

std::string& NoticeOverlay::Pending() {
    static std::string text;
    return text;
}

void NoticeOverlay::Show(std::string text) {
    if (auto* shown = Engine::SceneManager::FindObjectOfType<NoticeOverlay>()) {
        shown->Display(std::move(text));
        return;
    }
    // Read by the overlay's Start: a load asked for during a frame happens when the frame ends.
    Pending() = std::move(text);
    if (Engine::SceneManager::GetSceneByName(_SCENE_NAME) == nullptr)
        Engine::SceneManager::LoadScene(_SCENE_NAME, Engine::LoadSceneMode::Additive);
}

void NoticeOverlay::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_text", _text);
}

void NoticeOverlay::Start() {
    Display(std::move(Pending()));
    Pending().clear();
}

void NoticeOverlay::Display(std::string text) {
    _text->SetText(std::move(text));
    _timeLeft = _TIME_SHOWN;
}

void NoticeOverlay::Update(float deltaSeconds) {
    _timeLeft -= deltaSeconds;
    if (_timeLeft <= 0) Engine::SceneManager::UnloadScene(_SCENE_NAME);
}
