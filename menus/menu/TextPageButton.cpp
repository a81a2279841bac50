/*
 * Opens a text dialog on the page named by a layout field, building its content at each click.
 */
#include "menus/menu/TextPageButton.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneReferences.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "profile/RoundHistory.h"
#include "rules/controller/HouseRules.h"
#include "screenkit/Sound.h"
#include "screenkit/TextDialog.h"
#include "services/TarnSound2DPlayer.h"

using TarnFramework::Sound::TarnSound2DPlayer;

void TextPageButton::BindReferences(Engine::SceneReferences& references) {
    references.Bind("page", _page);
    references.Bind("_textDialog", _textDialog);
}

void TextPageButton::Awake() {
    // A misspelt page name is reported once at start-up. The button still takes clicks afterwards,
    // but Open matches neither name and shows no dialog, so a new page must be added both here and
    // in Open.
    if (_page != "HouseRules" && _page != "LastHands")
        Engine::Log::Error("TextPageButton: no page \"" + _page + "\"");
    if (auto* button = GetNode()->GetComponent<Engine::Button>())
        button->onClick.AddListener([this] { Open(); });
}

void TextPageButton::Open() {
    TarnSound2DPlayer::PlayOneShot(Constant::Sound::ButtonClick);
    if (_page == "HouseRules") {
        _textDialog->ShowText("House rules", HouseRules::Paragraphs({}, {}));
    } else if (_page == "LastHands") {
        // The history is built and loaded anew on each click, so hands stored since the last
        // opening are included.
        RoundHistory history(Engine::DataFolder::Current());
        history.Load();
        _textDialog->ShowText("Last hands", RoundHistory::Page(history.Rounds()));
    }
}

BJ_REGISTER_COMPONENT(TextPageButton);
