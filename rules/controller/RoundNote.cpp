/*
 * Turns a round in play into one line of numbers and back, and can settle such a round without the
 * player. Write puts out the bets, the hands and the remaining shoe in a fixed order, and Read
 * takes them back in that same order, so the two must change together. Read rebuilds the hands
 * from the card objects of a new shoe and accepts the note only if every card is accounted for.
 * Settle reads a note into a controller of its own, takes the stake from the balance and stands
 * the open hands; Install hands that function to StakeAside.
 */
#include "rules/controller/RoundNote.h"

#include <array>
#include <charconv>
#include <vector>

#include "profile/GameDataManager.h"
#include "profile/StakeAside.h"
#include "rules/controller/GameController.h"

namespace {

constexpr std::string_view _TAG = "round";
constexpr int _FACES = CardData::_SUIT_COUNT * CardData::_RANK_COUNT;
// Bounds the shoe that Read creates, so a damaged number cannot ask for a huge one.
constexpr int _MAX_DECKS = 64;
constexpr std::int64_t _MAX_HAND = 8;  // cards a hand may hold in a note; a round deals at most five

// A hand's flags, one bit each.
constexpr std::int64_t AllowShowSurrender = 1;
// These bits are part of the note's format: renumbering one would make notes already written read
// back with the wrong flags.
constexpr std::int64_t IsSurrender = 2;
constexpr std::int64_t HasBlackJack = 4;
constexpr std::int64_t HasDouble = 8;
constexpr std::int64_t HasBusts = 16;
constexpr std::int64_t HasAce = 32;
// The sum of the six bits, 1 + 2 + 4 + 8 + 16 + 32. ReadHand refuses anything larger, so a new
// flag has to raise it too.
constexpr std::int64_t AllFlags = 63;

// A card is its face (suit * 13 + rank), plus one full set of faces when it lies face down.
std::int64_t CodeOf(const CardData& card) {
    const auto face = static_cast<std::int64_t>(card.SuitCard()) * CardData::_RANK_COUNT +
                      static_cast<std::int64_t>(card.RankCard());
    // With 52 faces, suit 2 and rank 5 give 2 * 13 + 5 = 31 face up and 83 face down; Faces::Take
    // undoes it with 83 % 52 = 31 and 83 >= 52.
    return card.IsClose ? face + _FACES : face;
}

class Writer {
public:
    // Each number brings its own leading space, so the text starts with the tag and has no
    // trailing blank.
    void Add(std::int64_t value) { _text += ' ' + std::to_string(value); }
    void Add(const CardData& card) { Add(CodeOf(card)); }
    // Moves the text out, so the writer is finished after this call.
    std::string Take() { return std::move(_text); }

private:
    std::string _text{_TAG};
};

// Reads the numbers in order. A failure sticks, so a caller can read a whole group and test only
// the last value: if that one is there, so are those before it.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    // The next number when it lies in [min, max]; none (and every later read fails) otherwise.
    std::optional<std::int64_t> Next(std::int64_t min, std::int64_t max) {
        if (_failed) return std::nullopt;
        while (_at < _text.size() && _text[_at] == ' ') ++_at;
        std::int64_t value = 0;
        const char* begin = _text.data() + _at;
        // from_chars does not skip blanks, hence the loop above. It reports an error at the end of
        // the text and for a number too big for 64 bits, so both count as failed reads.
        const auto [end, error] = std::from_chars(begin, _text.data() + _text.size(), value);
        if (error != std::errc() || value < min || value > max) {
            _failed = true;
            return std::nullopt;
        }
        _at += static_cast<std::size_t>(end - begin);
        return value;
    }
    bool Word(std::string_view word) {
        if (_text.substr(0, word.size()) != word) return false;
        _at = word.size();
        return true;
    }
    // False after a failed read as well, so a broken note never passes as fully read.
    bool AtEnd() const { return !_failed && _text.find_first_not_of(' ', _at) == std::string_view::npos; }

private:
    std::string_view _text;
    std::size_t _at = 0;
    bool _failed = false;
};

// The shoe's card objects sorted by face, each handed out once.
class Faces {
public:
    explicit Faces(CardList& cards) {
        // The remainder drops the face-down offset, so a card is filed by face however it lies. A
        // shoe of six decks puts six cards under each face.
        for (std::size_t i = 0; i < cards.size(); ++i)
            _free[static_cast<std::size_t>(CodeOf(*cards[i]) % _FACES)].push_back(cards[i]);
    }
    // Gives null once the face is used up, which is how a note naming a card more often than the
    // shoe holds it is found out. The code must not be negative.
    CardData* Take(std::int64_t code) {
        auto& free = _free[static_cast<std::size_t>(code % _FACES)];
        if (free.empty()) return nullptr;
        CardData* card = free.back();
        free.pop_back();
        card->IsClose = code >= _FACES;
        return card;
    }

private:
    std::array<std::vector<CardData*>, _FACES> _free;
};

// The order of the fields is the one ReadHand expects.
void WriteHand(Writer& out, const SlotData& hand) {
    out.Add((hand.AllowShowSurrender ? AllowShowSurrender : 0) | (hand.IsSurrender ? IsSurrender : 0) |
            (hand.HasBlackJack ? HasBlackJack : 0) | (hand.HasDouble ? HasDouble : 0) |
            (hand.HasBusts ? HasBusts : 0) | (hand.HasAce ? HasAce : 0));
    out.Add(hand.Score);
    out.Add(hand.Pot);
    out.Add(static_cast<std::int64_t>(hand.Result));
    out.Add(static_cast<std::int64_t>(hand.cardDatas.size()));
    for (const CardData* card : hand.cardDatas) out.Add(*card);
}

// On false the hand may be partly filled; Read clears up after it.
bool ReadHand(Reader& in, Faces& faces, SlotData& hand) {
    const auto flags = in.Next(0, AllFlags);
    const auto score = in.Next(0, 1000);
    const auto pot = in.Next(0, INT64_MAX);
    const auto result =
        in.Next(static_cast<std::int64_t>(GameResult::None), static_cast<std::int64_t>(GameResult::Tie));
    const auto count = in.Next(0, _MAX_HAND);
    // Stands for all five reads, since one failure makes the later ones fail too.
    if (!count) return false;
    hand.Reset();
    hand.AllowShowSurrender = (*flags & AllowShowSurrender) != 0;
    hand.IsSurrender = (*flags & IsSurrender) != 0;
    hand.HasBlackJack = (*flags & HasBlackJack) != 0;
    hand.HasDouble = (*flags & HasDouble) != 0;
    hand.HasBusts = (*flags & HasBusts) != 0;
    hand.HasAce = (*flags & HasAce) != 0;
    hand.Score = static_cast<int>(*score);
    hand.Pot = *pot;
    hand.Result = static_cast<GameResult>(*result);
    for (std::int64_t i = 0; i < *count; ++i) {
        const auto code = in.Next(0, 2 * _FACES - 1);
        CardData* card = code ? faces.Take(*code) : nullptr;
        if (card == nullptr) return false;
        hand.AddCard(card);
    }
    return true;
}

}  // namespace

std::string RoundNote::Write(GameController& controller) {
    Writer out;
    // Reading the shoe's list completes its shuffle, before anything is written of the round.
    CardList& shoe = controller._deck.GetCards();
    out.Add(static_cast<std::int64_t>(controller._dealCardLogic.CurrentResult()));
    out.Add(controller._normalBet);
    out.Add(controller._specialPairBet);
    out.Add(controller._acceptInsurance ? 1 : 0);
    out.Add(static_cast<std::int64_t>(controller._currrentPlayerSlot));
    // Stored as a number of decks, 312 cards giving 312 / 52 = 6, which is what CreateDeck takes
    // in Read.
    out.Add(static_cast<std::int64_t>(controller._deck.CardCount() / _FACES));
    WriteHand(out, controller.DealerSlot());
    for (const Slot slot : _ALL_SLOTS) WriteHand(out, controller.PlayerSlot(slot));
    out.Add(static_cast<std::int64_t>(shoe.size()));
    // The list is written in its own order, so the restored shoe deals the same cards next.
    for (std::size_t i = 0; i < shoe.size(); ++i) out.Add(*shoe[i]);
    return out.Take();
}

// A bad tag or header returns false before the controller is touched. A later failure loses
// whatever round the controller held and leaves it with a fresh shoe.
bool RoundNote::Read(std::string_view text, GameController& controller) {
    Reader in(text);
    if (!in.Word(_TAG)) return false;
    const auto target = in.Next(0, 2);
    const auto normalBet = in.Next(0, INT64_MAX);
    const auto pairBet = in.Next(0, INT64_MAX);
    const auto insurance = in.Next(0, 1);
    const auto slot = in.Next(0, 1);
    const auto decks = in.Next(1, _MAX_DECKS);
    if (!decks) return false;

    controller.Reset();
    controller._deck.CreateDeck(static_cast<int>(*decks));
    CardList& shoe = controller._deck.GetCards();
    // Faces keeps its own pointers to the cards, while the shoe's list stays complete until the
    // note has passed every check.
    Faces faces(shoe);
    bool read = ReadHand(in, faces, controller.DealerSlot());
    for (const Slot hand : _ALL_SLOTS) read = read && ReadHand(in, faces, controller.PlayerSlot(hand));
    const std::size_t inHands = controller.DealerSlot().cardDatas.size() +
                                controller.PlayerSlot(Slot::Slot_1).cardDatas.size() +
                                controller.PlayerSlot(Slot::Slot_2).cardDatas.size();
    // With 312 cards and 7 of them in hands, only a list of 305 is accepted.
    const auto shoeSize = in.Next(0, static_cast<std::int64_t>(controller._deck.CardCount()));
    // Every card of the shoe is in a hand or in the list, exactly once.
    read = read && shoeSize && static_cast<std::size_t>(*shoeSize) + inHands == controller._deck.CardCount();
    std::vector<CardData*> order;
    for (std::int64_t i = 0; read && i < *shoeSize; ++i) {
        const auto code = in.Next(0, 2 * _FACES - 1);
        CardData* card = code ? faces.Take(*code) : nullptr;
        read = card != nullptr;
        order.push_back(card);
    }
    // The dealer and the first hand must have their two starting cards, as the later play relies
    // on them, for example when the hole card is turned up.
    const bool dealt = controller.PlayerSlot(Slot::Slot_1).cardDatas.size() >= 2 &&
                       controller.DealerSlot().cardDatas.size() >= 2;
    if (!read || !in.AtEnd() || !dealt) {
        // Nothing of a half-read round stays: every card goes back to a fresh shoe.
        controller.Reset();
        for (auto& seat : controller._playerSeat)
            for (auto& hand : seat.ListSlot)
                if (hand) hand->ReturnCards(controller._deck);
        controller._deck.CreateDeck(static_cast<int>(*decks));
        return false;
    }
    // Replaces the full new shoe with the noted order; the cards now in hands drop out of the list
    // here.
    shoe.clear();
    for (CardData* card : order) shoe.push_back(card);
    controller._dealCardLogic.Resume(static_cast<DealCardLogic::Result>(*target));
    controller._normalBet = *normalBet;
    controller._specialPairBet = *pairBet;
    controller._acceptInsurance = *insurance == 1;
    controller._currrentPlayerSlot = static_cast<Slot>(*slot);
    return true;
}

// Gives nothing for an unreadable note or a stake above the balance, and the balance is then
// unchanged.
std::optional<RoundNote::Outcome> RoundNote::Settle(std::string_view text) {
    GameController controller;
    if (!Read(text, controller)) return std::nullopt;
    GameDataManager& data = GameDataManager::Instance();
    const std::int64_t staked = controller.UnsettledStake();
    // The stake lies in the balance saved beside the note: a larger one was never this game's.
    if (staked > data.Coin()) return std::nullopt;
    data.AddCoin(-staked);
    controller.ReportChipsOnTable();
    // Taken after the stake has left, so Returned is the gross amount paid back. From 1000 with
    // 100 staked, before is 900; a plain win ends at 1100 and Returned is 200, not the gain of
    // 100.
    const std::int64_t before = data.Coin();
    controller.StandOpenHands();
    return Outcome{.Staked = staked, .Returned = data.Coin() - before};
}

// StakeAside can settle a noted round through this code only after this has run. An empty result
// is passed on as it is, so a refused note is not reported as settled.
void RoundNote::Install() {
    StakeAside::SetRoundSettler([](std::string_view round) -> std::optional<StakeAside::Outcome> {
        const std::optional<Outcome> outcome = Settle(round);
        if (!outcome) return std::nullopt;
        return StakeAside::Outcome{.Staked = outcome->Staked, .Returned = outcome->Returned, .Settled = true};
    });
}
