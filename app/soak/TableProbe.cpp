/*
 * Turns what a table's round controller reports into ledger entries and compares the ledger with
 * the stored balance after each frame. Command lists arrive through a subscription while the frame
 * runs: deals, wagers and returns go to the ledger at once, but a fault or an ended round is only
 * noted in a field. The next AfterFrame picks those up, follows a table that came or went, and
 * otherwise checks balance and stakes between rounds.
 */
#include "app/soak/TableProbe.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "profile/GameDataManager.h"
#include "screenkit/DailyRewardDialog.h"
#include "table/MainGameUI.h"

namespace Soak {

namespace {
constexpr const char* _DAILY_REWARD_DIALOG = "Canvas/Dialogs/DailyRewardDialog";
}

TableProbe::TableProbe(ChipLedger& ledger) : _ledger(ledger) {}

TableProbe::~TableProbe() {
    Detach();
}

bool TableProbe::AtTable() const {
    return static_cast<bool>(_table);
}

// _controller is a raw pointer that stays set after its table is destroyed, so _table has to be
// tested before it is followed.
bool TableProbe::HandDealt() const {
    return _controller && _table && _controller->IsRoundOpen();
}

std::int64_t TableProbe::Unsettled() const {
    return _controller && _table ? _controller->UnsettledStake() : 0;
}

std::int64_t TableProbe::Stakes() const {
    return _controller && _table ? _controller->NormalBet() + _controller->SpecialPairBet() : 0;
}

// Expects a live table and no current subscription, since _token holds just one. The callback
// captures `this`; the destructor removes it through Detach.
void TableProbe::Attach(MainGameUI* table) {
    _table = table;
    _controller = &table->Controller();
    Engine::Node* dialog = Engine::SceneManager::FindNode(_DAILY_REWARD_DIALOG);
    _dailyReward = dialog ? dialog->GetComponent<DailyRewardDialog>() : nullptr;
    // Credits made before this moment form the baseline, so they are not taken for new ones.
    _dailyRewardCredited = _dailyReward ? _dailyReward->CreditedCoin() : 0;
    _token = _controller->OnPerformCommand.Subscribe(
        [this](const GameCommandList& list) { OnPerformCommand(list); });
}

void TableProbe::Detach() {
    // The controller dies with its table: only a live table still has one to leave.
    if (_table && _controller) _controller->OnPerformCommand.Unsubscribe(_token);
    // _endToCheck and _fault are left as they are, so an end or a fault already noted is not lost
    // with the table.
    _table = nullptr;
    _controller = nullptr;
    _dailyReward = nullptr;
    _decided = false;
}

// The dialog credits its reward on OK; one that goes away without OK leaves it due.
void TableProbe::NoteDailyReward() {
    // Without a dialog the old total stands in and the difference is 0. A total going from 500 to
    // 800 during a round adds 300 to the ledger; between rounds only the baseline moves.
    const std::int64_t credited = _dailyReward ? _dailyReward->CreditedCoin() : _dailyRewardCredited;
    if (credited > _dailyRewardCredited && _ledger.InRound())
        _ledger.AddRewardInRound(credited - _dailyRewardCredited);
    _dailyRewardCredited = credited;
}

// The order matters: a reward must be in the ledger before the ended round is balanced, and that
// round must be checked before Detach drops the table whose stakes it reads.
std::optional<std::string> TableProbe::AfterFrame() {
    // A noted fault ends this call early; _endToCheck stays set for the next one.
    if (_fault) return std::exchange(_fault, std::nullopt);
    GameDataManager& store = GameDataManager::Instance();
    auto* table = Engine::SceneManager::FindObjectOfType<MainGameUI>();
    NoteDailyReward();
    if (auto fault = CheckEndedRound()) return fault;
    // A table destroyed within one frame leaves its reference empty but its controller noted.
    const bool tableGone = !_table && _controller;
    if (table != _table.Get() || tableGone) {
        const bool wasInRound = _ledger.InRound();
        Detach();
        if (table) Attach(table);
        // Stakes() already reads the new table here, or gives 0 when there is none.
        if (wasInRound && store.IsLoaded()) return _ledger.AbandonRound(store.Coin(), Stakes());
    }
    if (!store.IsLoaded()) return std::nullopt;
    if (!_ledger.Started()) _ledger.Rebase(store.Coin(), Stakes());
    if (_ledger.InRound()) return std::nullopt;
    return _ledger.Observe(store.Coin(), Stakes());
}

bool TableProbe::TakeSettledRound() {
    // _decided survives a false return, so the caller can ask again each frame until the playbacks
    // end.
    if (!_decided || !_table || _table->RunningPlaybacks() != 0) return false;
    _decided = false;
    return true;
}

void TableProbe::OnPerformCommand(const GameCommandList& list) {
    GameDataManager& store = GameDataManager::Instance();
    // Every list but a deal answers a move in a running round: one between rounds means the
    // table let the player act on a hand that was already settled.
    if (!_ledger.InRound() && !list.empty() && list.KindAt(0) != GameCommandModel::Command::Shuffle &&
        !_fault) {
        std::string kinds;
        for (std::size_t i = 0; i < list.size(); ++i)
            kinds += (kinds.empty() ? "" : " ") + std::to_string(static_cast<int>(list.KindAt(i)));
        // Held until the next AfterFrame. A second such list before then does not replace it, so
        // the first fault is the one reported.
        _fault = "the table let the round controller act between rounds (commands " + kinds + ", balance " +
                 std::to_string(store.Coin()) + ")";
    }
    // Entries are taken in list order, so a deal opens the round before a return later in the same
    // list is added. A double gives only its slot, and the amount is read from the seat's pot.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list.As<ShuffleCommand>(i)) {
            _ledger.BeginRound();
            _insuranceCounted = false;
        } else if (const auto* doubled = list.As<DoubleCommand>(i)) {
            _ledger.AddWager(_controller->GetSeat(Seat::Player_1).GetSlotData(doubled->PlayerSlot)->Pot);
        } else if (const auto* split = list.As<SplitCommand>(i)) {
            _ledger.AddWager(split->Pot);
        } else if (const auto* end = list.As<EndGameCommand>(i)) {
            _ledger.AddReturn(end->Coin);
        } else if (const auto* pair = list.As<CheckSpecialPairCommand>(i)) {
            _ledger.AddReturn(pair->Coin);
        }
    }
    // Taking insurance has no command of its own: its list follows the answer.
    if (_controller->IsAcceptInsurance() && !_insuranceCounted && _ledger.InRound()) {
        // The flag, cleared by the next deal, keeps later lists from adding the insurance again. A
        // pot of 100 adds a wager of 50.
        _insuranceCounted = true;
        _ledger.AddWager(_controller->GetSeat(Seat::Player_1).GetSlotData(Slot::Slot_1)->Pot / 2);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list.As<EndGameCommand>(i)) continue;
        // Kept now because the balance can move again before TakeSettledRound reports the round.
        _decidedBalance = store.Coin();
        _decided = true;
        _endToCheck = true;
    }
}

std::optional<std::string> TableProbe::CheckEndedRound() {
    if (!std::exchange(_endToCheck, false)) return std::nullopt;
    const GameDataManager& store = GameDataManager::Instance();
    return _ledger.EndRound(store.Coin(), Stakes());
}

}  // namespace Soak
