#pragma once

#include "menus/menu/ListView.h"

namespace Engine {
class Button;
}
struct TableSetting;

// The table list: one carousel entry per table of the table setting (entry i stands for row
// i), each showing its stakes. The centred table is locked when the balance is below its
// minimum: the caption says so, the play button and the entry do nothing. The lock is worked
// out when a table becomes centred, not when the balance changes.
//
// Layout: as ListView, plus reference "_playButton".
class TableListView : public ListView {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Awake() override;
    void Start() override;

    // Writes every entry's stakes text.
    void UpdateData();
    void UpdateContentWithIndex(int index) override;

private:
    const TableSetting* _tableSetting = nullptr;
    Engine::Button* _playButton = nullptr;
};
