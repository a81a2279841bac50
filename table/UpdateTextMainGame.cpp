/*
 * Fills nine labels of the table scene with constant English texts: the two bet areas, the
 * insurance question, the side-bet rules and the two level-end dialogs. The labels are bound by
 * name first, because Awake writes to each of them without a null test.
 */
#include "table/UpdateTextMainGame.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Label.h"

void UpdateTextMainGame::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_normalBetText", _normalBetText);
    references.Bind("_specialBetText", _specialBetText);
    references.Bind("_dialogInsuranceText", _dialogInsuranceText);
    references.Bind("_dialogSpecialPairTitle", _dialogSpecialPairTitle);
    references.Bind("_dialogSpecialPairContent", _dialogSpecialPairContent);
    references.Bind("_dialogWinLevelContent", _dialogWinLevelContent);
    references.Bind("_dialogWinLevelButton", _dialogWinLevelButton);
    references.Bind("_dialogLoseLevelContent", _dialogLoseLevelContent);
    references.Bind("_dialogLoseLevelButton", _dialogLoseLevelButton);
}

void UpdateTextMainGame::Awake() {
    _normalBetText->SetText("Bet");
    _specialBetText->SetText("Special Pairs");
    _dialogInsuranceText->SetText("Do you want insurance?");
    _dialogSpecialPairTitle->SetText("Special Pairs");
    // The adjacent literals join into one string, and each double line break leaves an empty line
    // between paragraphs. The odds are only quoted here: editing them changes what the player
    // reads, not what a bet pays.
    _dialogSpecialPairContent->SetText(
        "The Special Pairs bet wins if the player's first two cards are a pair.\n\n"
        "Mixed pairs (Same values, different colors): Pay 5 to 1\n\n"
        "Colored pairs (Same values, same color, different suits): Pay 10 to 1\n\n"
        "Perfect pairs (Same values, same color, same suit): Pay 30 to 1");
    _dialogWinLevelContent->SetText("You win this level!");
    _dialogWinLevelButton->SetText("Next");
    _dialogLoseLevelContent->SetText("You lost this level");
    _dialogLoseLevelButton->SetText("Replay");
}

BJ_REGISTER_COMPONENT(UpdateTextMainGame);
