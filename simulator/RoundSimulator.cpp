/*
 * Plays whole rounds through the real GameController with a strategy in the player's place, and
 * checks the books as it goes. The constructor sets up a profile in memory, a large balance and a
 * subscription to the controller's command lists. PlayRound places the bets and answers each
 * request; OnPerformCommand notes how each list ended, which tells PlayRound what to do next. This
 * needs the lists to arrive before StartGame or DoAction returns. Broken rules are recorded as
 * violations in the result.
 */
#include "simulator/RoundSimulator.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/storage/MemoryDataFolder.h"
#include "profile/DefaultSetting.h"

using Action = GameController::PlayerAction;
using Command = GameCommandModel::Command;

namespace {

constexpr int _MAX_DECISIONS = 32;  // a round offers far fewer; more means the round is stuck

// A balance large enough that no round of the run is ever refused for lack of chips: a round
// stakes at most the main bet four times (split, both hands doubled) plus half of it, and the
// side bet.
std::int64_t Bankroll(const SimulationOptions& options) {
    // Five bets cover the four and a half a round can take. With a bet of 10, a side bet of 5 and
    // 100 rounds this gives 55 * 101 = 5555.
    const std::int64_t perRound = options.bet * 5 + options.sideBet;
    const std::int64_t rounds = std::max<std::int64_t>(options.rounds, 1) + 1;
    // Divides first, so the product cannot overflow; the inner max avoids dividing by zero when
    // both bets are 0. The fallback of half the range leaves room for winnings.
    return rounds > INT64_MAX / std::max<std::int64_t>(perRound, 1) ? INT64_MAX / 2 : rounds * perRound;
}

// The two overloads let Violation join text and numbers in one argument list.
std::string Text(std::string_view text) {
    return std::string(text);
}
std::string Text(std::int64_t number) {
    return std::to_string(number);
}

// Out of line and cold: the strings of a message would otherwise be set up on the round's path.
template <typename... Parts>
[[gnu::cold, gnu::noinline]] void Violation(SimulationResult& result, const Parts&... parts) {
    std::string message;
    ((message += Text(parts)), ...);
    result.AddViolation(std::move(message));
}

}  // namespace

// Members initialise in the order the class declares them, not in the order of this list. The
// declarations must therefore keep _generator ahead of _random, _folder ahead of _scopedFolder and
// _gameData, and the data and level manager ahead of their scoped members.
RoundSimulator::RoundSimulator(const SimulationOptions& options,
                               std::shared_ptr<Engine::DefaultRandomSource> random)
    : _options(options),
      _strategy(options.strategy),
      _generator(std::move(random)),
      _random(_generator),
      _folder(std::make_shared<Engine::MemoryDataFolder>()),
      _scopedFolder(_folder),
      _gameData(_folder),
      _scopedGameData(_gameData),
      _scopedLevelManager(_levelManager) {
    // Bound before the load and the top-up, so a balance they announce already reaches _shownCoin.
    // The lambda captures this, as does the one below, so the simulator must stay at one address.
    _gameData.BindBalanceListener([this](std::int64_t coin) { _shownCoin = coin; });
    _gameData.Load();
    // Adds the difference, so the run starts from the bankroll whatever balance the load produced.
    _gameData.AddCoin(Bankroll(options) - _gameData.Coin());
    _gameData.HoldSaves();
    _levelManager.Init();
    if (options.levelMode) _levelManager.EnterLevel(_levelManager.CurrentLevel());
    _controller = options.weights ? std::make_unique<GameController>(*options.weights)
                                  : std::make_unique<GameController>();
    // The deck gets a bare pointer; _generator keeps the source alive for it.
    _controller->GetDeck().UseGenerator(_generator.get());
    // The records read below; the others are for the table's eyes, so the lists only count them.
    _controller->KeepRecordsOnly(
        GameCommandList::Kinds({Command::ActiveAction, Command::EndGame, Command::CheckSpecialPair}));
    _controller->OnPerformCommand.Subscribe([this](const GameCommandList& list) { OnPerformCommand(list); });
}

RoundSimulator::~RoundSimulator() {
    // Ends the hold that the constructor placed on saves.
    _gameData.ReleaseSaves();
}

void RoundSimulator::Run(std::int64_t rounds, SimulationResult& result, std::atomic<std::int64_t>* played) {
    // The statistics keep growing over the simulator's life, so only the increase belongs to this
    // run: 40 before and 55 after adds 15.
    const std::int64_t blackjacksBefore = _gameData.Statistic().NumberBlackJack;
    const std::int64_t bustsBefore = _gameData.Statistic().NumberBusts;
    // Told in batches: the threads would otherwise contend for the one counter at every round.
    constexpr std::int64_t batch = 1024;
    std::int64_t unreported = 0;
    for (std::int64_t i = 0; i < rounds; ++i) {
        // Tested between rounds only, so a stop request never leaves a round half played. Relaxed
        // order is enough, as no other data is passed through the flag.
        if (_options.stop != nullptr && _options.stop->load(std::memory_order_relaxed)) break;
        // A failed round may still be open in the controller, so no further round is started on
        // it.
        if (!PlayRound(result)) break;
        if (++unreported == batch && played != nullptr) {
            played->fetch_add(unreported, std::memory_order_relaxed);
            unreported = 0;
        }
    }
    // Reports the remainder: 2500 rounds are told as 1024, 1024 and finally 452.
    if (played != nullptr) played->fetch_add(unreported, std::memory_order_relaxed);
    result.blackjacks += _gameData.Statistic().NumberBlackJack - blackjacksBefore;
    result.busts += _gameData.Statistic().NumberBusts - bustsBefore;
}

// Only checks that the balance covers the stake; it takes no chips.
bool RoundSimulator::Stake(std::int64_t coin, SimulationResult& result) {
    if (_gameData.Coin() >= coin) return true;
    Violation(result, "a stake of ", coin, " was offered with a balance of ", _gameData.Coin());
    return false;
}

bool RoundSimulator::PlayRound(SimulationResult& result) {
    // The command callback has no result parameter, so it reaches this round's result through the
    // member.
    _result = &result;
    // Must come before the deal, while the shoe should still be whole.
    if (_options.checkInvariants) CheckShoe(result);
    const std::int64_t before = _gameData.Coin();
    // Counts the main stakes only; the side bet is accounted for separately.
    std::int64_t staked = _options.bet;
    if (!Stake(_options.bet + _options.sideBet, result)) return false;
    // Cleared before the first controller call, since the callback adds to these from then on.
    _shuffles = 0;
    _pairCoin = 0;
    _pairChecks = 0;
    _ending = Ending::None;
    _controller->AddBet(_options.bet);
    if (_options.sideBet > 0) _controller->AddSpecialPairBet(_options.sideBet);
    _controller->StartGame();
    // The dealer's two cards, read while the round is open: settlement takes them back, and the
    // insurance is judged on them at the end.
    const SlotData& dealer = *_controller->GetSeat(Seat::Dealer).GetSlotData(Slot::Slot_1);
    _dealerCardsSeen = std::min<int>(static_cast<int>(dealer.cardDatas.size()), 2);
    for (int i = 0; i < _dealerCardsSeen; ++i)
        _dealerCards[i] = dealer.cardDatas[static_cast<std::size_t>(i)];
    const DealCardLogic::Result outcome = _controller->GetDealCardLogic().CurrentResult();
    if (_shuffles != 1) Violation(result, "the opening list holds ", _shuffles, " shuffles");
    if (_pairChecks != (_options.sideBet > 0 ? 1 : 0))
        Violation(result, "the opening list decides the side bet ", _pairChecks, " times");

    // A round settled by the deal itself skips the loop. The insurance answer also counts as a
    // decision.
    for (int decision = 0; _ending != Ending::EndGame; ++decision) {
        // An Invalid ending was already recorded by OnPerformCommand, so only the decision limit
        // adds a message here.
        if (_ending == Ending::Invalid || _ending == Ending::None || decision == _MAX_DECISIONS) {
            if (decision == _MAX_DECISIONS) Violation(result, "a round asked for more than 32 decisions");
            return false;
        }
        // Read anew for each decision, because the hand in play changes after a split.
        const Slot slot = _controller->CurrentPlayerSlot();
        const SlotData& hand = *_controller->GetSeat(Seat::Player_1).GetSlotData(slot);
        if (_ending == Ending::Insurance) {
            const bool take = _strategy.TakeInsurance();
            if (take) {
                if (!Stake(hand.Pot / 2, result)) return false;
                // Integer half: a pot of 25 insures for 12.
                staked += hand.Pot / 2;
                ++result.insuranceTaken;
            }
            _controller->DoAction(take ? Action::Accept_Insurrance : Action::Decline_Insurrance);
            continue;
        }
        const bool isSplit = !_controller->GetSeat(Seat::Player_1).GetSlotData(Slot::Slot_2)->IsEmpty();
        // The strategy is shown only the dealer's first card, although both are known here.
        const Action action = _strategy.Decide(_offer, hand, *_dealerCards[0], isSplit);
        if (action == Action::Double || action == Action::Split) {
            if (!Stake(hand.Pot, result)) return false;
            // Doubling and splitting each cost the hand's pot once more. It is read before
            // DoAction, which may change the pot.
            staked += hand.Pot;
        }
        if (action == Action::Surrender) ++result.surrenders;
        _controller->DoAction(action);
    }
    // _dealerCards is not cleared between rounds, so the count keeps an earlier round's card from
    // being judged.
    if (_controller->IsAcceptInsurance() && _dealerCardsSeen >= 2 &&
        DealCardLogic::IsBlackJack(*_dealerCards[0], *_dealerCards[1])) {
        ++result.insuranceWon;
    }
    const std::int64_t after = _gameData.Coin();
    // _endCoin is the full payout, stake included. Starting from 1000 with a bet of 10 doubled to
    // 20, a payout of 40, a lost side bet of 5 and no pair: 1000 - 20 + 40 - 5 + 0 = 1015.
    if (after != before - staked + _endCoin - _options.sideBet + _pairCoin) {
        Violation(result, "chips not conserved: ", before, " - ", staked, " + ", _endCoin, " - ",
                  _options.sideBet, " + ", _pairCoin, " != ", after);
    }
    if (after < 0) Violation(result, "the balance fell below 0: ", after);
    if (_shownCoin != after) {
        Violation(result, "the balance shown is ", _shownCoin, " instead of ", after);
    }
    // Reached only by finished rounds, even those with a violation. Splits, doubles, surrenders
    // and insurance taken are counted as they happen, so an aborted round may have added to those.
    result.AddRound(outcome, _endResult, staked, _endCoin);
    result.sideStaked += _options.sideBet;
    result.sideReturned += _pairCoin;
    if (_pairCoin > 0) ++result.sidePairsWon;
    return true;
}

void RoundSimulator::OnPerformCommand(const GameCommandList& list) {
    // Counted from the list's tally of its kinds: the cards, scores and buttons it holds are for
    // the table's eyes and are not walked. Only a side bet's result is read from its record.
    _shuffles += static_cast<int>(list.CountOf(Command::Shuffle));
    _result->splits += static_cast<std::int64_t>(list.CountOf(Command::Slit));
    _result->doubles += static_cast<std::int64_t>(list.CountOf(Command::Double));
    if (list.CountOf(Command::CheckSpecialPair) > 0) AddPairResults(list);
    // Every list ends in one of three ways: the player acts, the insurance dialog waits, or
    // the round is over (possibly followed by the out-of-chips offer).
    const auto kindAt = [&](std::size_t fromEnd) { return list.KindFromEnd(fromEnd); };
    if (kindAt(0) == Command::ActiveAction) {
        _ending = Ending::Action;
        // Last needs the record itself, so this kind must stay in the constructor's
        // KeepRecordsOnly set, as must EndGame below.
        _offer = *list.Last<ActiveActionCommand>();
    } else if (kindAt(0) == Command::HideAllActiveButton && kindAt(1) == Command::NotifyInsurance) {
        // _offer keeps its older value here; the insurance branch of PlayRound does not read it.
        _ending = Ending::Insurance;
    } else if ((kindAt(0) == Command::EndGame && kindAt(1) == Command::HideAllActiveButton) ||
               (kindAt(0) == Command::OutOfMoney && kindAt(1) == Command::EndGame &&
                kindAt(2) == Command::HideAllActiveButton)) {
        _ending = Ending::EndGame;
        const auto* end = list.Last<EndGameCommand>();
        _endCoin = end->Coin;
        _endResult = end->Result;
    } else {
        _ending = Ending::Invalid;
        Violation(*_result, "a command list of ", static_cast<std::int64_t>(list.Added()),
                  " commands ends in none of the three ways");
    }
    // Checked after every list, since a payout later in the round could hide a dip that
    // PlayRound's final check would miss.
    if (_gameData.Coin() < 0) Violation(*_result, "the balance fell below 0");
}

// Sums payouts and counts decisions; PlayRound expects one decision with a side bet and none
// without.
void RoundSimulator::AddPairResults(const GameCommandList& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (const auto* pair = list.As<CheckSpecialPairCommand>(i)) {
            ++_pairChecks;
            _pairCoin += pair->Coin;
        }
    }
}

// Tests size, identity and faces together: the right number of cards could still hold one card
// twice or too many of one face. Six decks need 312 distinct cards and each face six times.
void RoundSimulator::CheckShoe(SimulationResult& result) {
    const int numberDeck = DefaultSetting::LoadAsset()->NumberDeck;
    const CardList& cards = _controller->GetDeck().GetCards();
    const std::size_t expected = static_cast<std::size_t>(numberDeck) * 52;
    // A member, so its storage is reused from round to round. The copy is sorted instead of the
    // deck, whose order decides the deal.
    _shoeCopy.clear();
    std::array<int, CardData::_RANK_COUNT * CardData::_SUIT_COUNT> faces{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        _shoeCopy.push_back(cards[i]);
        // One counter per face, laid out suit by suit: with 13 ranks, suit 2 and rank 5 land at 2
        // * 13 + 5 = 31. Both values must count from 0.
        ++faces[static_cast<std::size_t>(cards[i]->SuitCard()) * CardData::_RANK_COUNT +
                static_cast<std::size_t>(cards[i]->RankCard())];
    }
    std::sort(_shoeCopy.begin(), _shoeCopy.end());
    // After sorting, equal entries are neighbours, so one pass finds a repeated card.
    const bool distinct = std::adjacent_find(_shoeCopy.begin(), _shoeCopy.end()) == _shoeCopy.end();
    const bool complete =
        std::all_of(faces.begin(), faces.end(), [&](int count) { return count == numberDeck; });
    if (cards.size() != expected || !distinct || !complete) {
        Violation(result, "a round started with ", static_cast<std::int64_t>(cards.size()),
                  " cards in the shoe", distinct ? "" : ", some twice", complete ? "" : ", not whole decks",
                  " instead of ", static_cast<std::int64_t>(expected), " distinct cards");
    }
}
