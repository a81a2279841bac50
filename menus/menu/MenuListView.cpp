/*
 * Sets the menu's captions and starts on the first entry; since the drag code calls the overridden
 * UpdateContentWithIndex, the caption changes together with the page marker.
 */
#include "menus/menu/MenuListView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

void MenuListView::Start() {
    _listContentDefault = {"Tap for quick play!", "Play in different themed tables",
                           "Play with many levels!"};
    _indexButton = 0;
    InitCell();
    UpdateContentWithIndex(_indexButton);
}

void MenuListView::UpdateContentWithIndex(int index) {
    if (index >= 0 && index < static_cast<int>(_listContentDefault.size()))
        _content->SetText(_listContentDefault[index]);
    ListView::UpdateContentWithIndex(index);
}

BJ_REGISTER_COMPONENT(MenuListView);
