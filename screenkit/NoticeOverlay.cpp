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
    // Kept for an overlay still on its way: a load asked for during a frame happens when the frame
    // ends, and two asked in one frame both show the latest text.
    Pending() = std::move(text);
    const auto shown = Engine::SceneManager::FindObjectsOfType<NoticeOverlay>();
    for (NoticeOverlay* overlay : shown) overlay->Display(Pending());
    if (shown.empty()) Engine::SceneManager::LoadScene(_SCENE_NAME, Engine::LoadSceneMode::Additive);
}

void NoticeOverlay::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_text", _text);
}

void NoticeOverlay::Start() {
    Display(Pending());
}

void NoticeOverlay::Display(std::string text) {
    _text->SetText(std::move(text));
    _timeLeft = _TIME_SHOWN;
}

void NoticeOverlay::Update(float deltaSeconds) {
    _timeLeft -= deltaSeconds;
    if (_timeLeft <= 0) Engine::SceneManager::UnloadScene(_SCENE_NAME);
}
