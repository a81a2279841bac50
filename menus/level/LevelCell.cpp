/*
 * Draws one cell of the level map and turns taps on it into messages. UpdateData stores the level
 * and lock state and refreshes the visuals; OnCellClick, hooked to the Button in Awake, later
 * reads those stored values. Levels are counted from zero inside and from one on screen.
 */
#include "menus/level/LevelCell.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screenkit/PathResource.h"
#include "screenkit/ResourceManager.h"
#include "services/TarnMessenger.h"

void LevelCell::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_numberText", _numberText);
    references.Bind("_star", _star);
    references.Bind("_background", _background);
}

void LevelCell::Awake() {
    auto* button = GetNode()->GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Error("LevelCell: no Button on " + GetNode()->Path());
        return;
    }
    button->onClick.AddListener([this] { OnCellClick(); });
}

void LevelCell::UpdateData(int levelIndex, int maxLevelUnlocked, bool isCurrent, bool isLock) {
    _levelIndex = levelIndex;
    _isLock = isLock;
    // The comparison includes equality: with maxLevelUnlocked 3, cells 0 to 3 show the star and
    // cell 4 does not.
    _star->SetActive(maxLevelUnlocked >= levelIndex);
    _numberText->SetText(std::to_string(levelIndex + 1));
    _numberText->GetNode()->SetActive(!isLock);
    // Lock is tested first, so a cell that is both locked and current gets the locked picture.
    const char* picture = isLock      ? Constant::PathResource::CellLock
                          : isCurrent ? Constant::PathResource::CellCurrent
                                      : Constant::PathResource::CellPass;
    _background->SetSprite(ResourceManager::GetSprite(picture));
}

void LevelCell::OnCellClick() {
    if (_isLock) return;
    // Sends the zero-based index, not the number printed on the cell.
    TarnFramework::Messenger::TarnMessenger::BroadCast("CellClick", _levelIndex);
}

BJ_REGISTER_COMPONENT(LevelCell);
