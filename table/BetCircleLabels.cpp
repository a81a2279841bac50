/*
 * Writes both circles' stakes and the table's limit into their labels as coin text. An amount of
 * zero or less becomes an empty string, which also wipes whatever the label showed before.
 */
#include "table/BetCircleLabels.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "engine/ui/Label.h"
#include "screenkit/Utilities.h"

namespace {

std::string AmountText(std::int64_t coin) {
    return coin > 0 ? Utilities::ConvertCoin(coin) : std::string();
}

}  // namespace

void BetCircleLabels::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_normalBetAmount", _normalBetAmount);
    references.Bind("_specialBetAmount", _specialBetAmount);
    references.Bind("_limitText", _limitText);
}

void BetCircleLabels::UpdateData(std::int64_t normalBet, std::int64_t specialBet, std::int64_t limit) {
    _normalBetAmount->SetText(AmountText(normalBet));
    _specialBetAmount->SetText(AmountText(specialBet));
    // "Max " is joined inside the condition, so a table without a limit does not show the bare
    // word.
    _limitText->SetText(limit > 0 ? "Max " + Utilities::ConvertCoin(limit) : std::string());
}

BJ_REGISTER_COMPONENT(BetCircleLabels);
