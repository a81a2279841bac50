/*
 * Fills the table carousel from the table setting and decides whether the centred table can be
 * played. Awake loads the setting, which the other methods read, so it has to run before them.
 * Start then centres the opening table and writes the stakes, and each later change of the centred
 * entry goes through UpdateContentWithIndex.
 */
#include "menus/tablelist/TableListView.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/tablelist/TableUIButton.h"
#include "profile/GameDataManager.h"
#include "profile/TableSetting.h"

namespace {
// The table centred when the list opens: the second one.
constexpr int _START_INDEX = 1;
}  // namespace

void TableListView::BindReferences(Engine::SceneReferences& references) {
    ListView::BindReferences(references);
    references.Bind("_playButton", _playButton);
}

void TableListView::Awake() {
    _tableSetting = TableSetting::LoadAsset();
    // A mismatch is only logged: surplus entries stay in the carousel, keep their layout text and
    // are locked when centred.
    if (_listIcon.size() > _tableSetting->TableSettingDatas.size())
        Engine::Log::Error("TableListView: " + std::to_string(_listIcon.size()) + " entries but only " +
                           std::to_string(_tableSetting->TableSettingDatas.size()) + " tables");
}

void TableListView::Start() {
    _indexButton = _START_INDEX;
    InitCell();
    UpdateContentWithIndex(_START_INDEX);
    UpdateData();
}

void TableListView::UpdateData() {
    const auto& rows = _tableSetting->TableSettingDatas;
    // The loop stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < _listIcon.size() && i < rows.size(); ++i)
        if (auto* entry = dynamic_cast<TableUIButton*>(_listIcon[i]))
            entry->UpdateData(rows[i].Min, rows[i].Max);
}

void TableListView::UpdateContentWithIndex(int index) {
    const auto& rows = _tableSetting->TableSettingDatas;
    // An entry without a row (a layout with more entries than tables) can never be played.
    const bool affordable = index >= 0 && index < static_cast<int>(rows.size()) &&
                            GameDataManager::Instance().Coin() >= rows[index].Min;
    // A balance equal to the minimum is enough: with a minimum of 1000, a balance of 1000 unlocks
    // the table and 999 locks it.
    _content->SetText(affordable ? "Choose best bet for you" : "You don't have enough chips to play");
    _playButton->SetInteractable(affordable);
    // The index is checked again against the entries, as the check above covers only the rows. The
    // lock is stored on the entry and stays there until that entry is next centred.
    if (index >= 0 && index < static_cast<int>(_listIcon.size()))
        if (auto* entry = dynamic_cast<TableUIButton*>(_listIcon[index])) entry->AllowTouch = affordable;
    ListView::UpdateContentWithIndex(index);
}

BJ_REGISTER_COMPONENT(TableListView);
