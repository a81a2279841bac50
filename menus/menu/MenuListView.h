#pragma once

#include "menus/menu/ListView.h"

// The main menu's carousel: quick play, the table list and the level map, each with its caption.
class MenuListView : public ListView {
public:
    void Start() override;
    void UpdateContentWithIndex(int index) override;
};
