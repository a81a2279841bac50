/*
 * Turns the outcome of a settled hand, or just its running total, into a short text and colour for
 * the table. Both functions only read their arguments, so equal input gives an equal badge, and an
 * empty text means no badge.
 */
#include "table/HandBadge.h"

#include "rules/command/GameCommands.h"
#include "rules/controller/GameController.h"

namespace {

constexpr Engine::Color _WIN = {0.55f, 0.95f, 0.45f, 1};
constexpr Engine::Color _GOLD = {1, 0.84f, 0.3f, 1};
constexpr Engine::Color _PUSH = {0.72f, 0.85f, 1, 1};
constexpr Engine::Color _LOSE = {1, 0.42f, 0.42f, 1};

}  // namespace

// A hand's own money decides the badge; the special ways of winning or losing it name it.
HandBadge HandBadge::Of(const GameResultCommand& command) {
    switch (command.Result) {
        case GameResult::Win:
            // Blackjack is tested before five cards, so it names a win that has both flags.
            if (command.HasBlackJack) return {"BLACKJACK", _GOLD};
            if (command.HasFiveCards) return {"5 CARDS", _GOLD};
            return {"WIN", _WIN};
        case GameResult::Tie:
            return {"PUSH", _PUSH};
        case GameResult::Lose:
            return {command.HasBusts ? "BUST" : "LOSE", _LOSE};
        case GameResult::None:
            break;
    }
    return {};
}

// With the limit at 21: 20 gives no tag, 21 the gold one, 22 the bust.
HandBadge HandBadge::OfTotal(int total) {
    if (total == GameController::_POINT_LIMIT) return {"21", _GOLD};
    if (total > GameController::_POINT_LIMIT) return {"BUST", _LOSE};
    return {};
}
