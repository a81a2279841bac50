#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "rules/command/GameCommands.h"

// One ordered list of table commands, as handed over by the round controller. The records are
// held by value, so building a list costs no allocation once its storage has grown, and a
// copy of the list is independent of the controller (the cards it names are still live).
//
// A consumer either visits record `i` as its own class with `Visit(i, visitor)`, which does not
// compile until the visitor takes every class of record, or dispatches on `list[i].GameCommand()`
// and reads the record with `As<T>(i)`, which gives none when the record is of another class than T.
//
// A consumer that reads only some kinds of record may have the list keep only those (`KeepOnly`):
// the others are then counted and named at the list's end, but not stored.
class GameCommandList {
public:
    using Record =
        std::variant<ShuffleCommand, DealCardCommand, ShowScoreCommand, ActiveActionCommand,
                     GameResultCommand, NotifyInsuranceCommand, HideAllActievButtonCommand,
                     DealerFlipCardCommand, SplitCommand, SwitchSlotCommand, EndGameCommand,
                     SwitchToDealerCommand, CheckSpecialPairCommand, DoubleCommand, OutOfMoneyCommand>;

    std::size_t size() const { return _records.size(); }
    // The kind of record `index`, without visiting it.
    GameCommandModel::Command KindAt(std::size_t index) const { return KindOf(_records[index].index()); }
    bool empty() const { return _records.empty(); }
    const GameCommandModel& operator[](std::size_t index) const {
        return std::visit([](const auto& record) -> const GameCommandModel& { return record; },
                          _records[index]);
    }
    const GameCommandModel& back() const { return (*this)[_records.size() - 1]; }

    template <typename T>
    const T* As(std::size_t index) const {
        return index < _records.size() ? std::get_if<T>(&_records[index]) : nullptr;
    }
    // The last record kept of class T; none when the list keeps none.
    template <typename T>
    const T* Last() const {
        for (std::size_t i = _records.size(); i-- > 0;) {
            if (const T* record = std::get_if<T>(&_records[i])) return record;
        }
        return nullptr;
    }

    template <typename Visitor>
    decltype(auto) Visit(std::size_t index, Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), _records[index]);
    }

    // Appends a new record of class T and returns it for its fields to be filled in. A kind the
    // list does not keep is filled in aside, where nothing reads it.
    template <typename T>
    T& Add() {
        const auto kind = static_cast<std::uint32_t>(T::_KIND);
        ++_counts[kind];
        ++_added;
        _lastKinds = (_lastKinds << _KIND_BITS) | kind;
        if ((_kept & (1u << kind)) == 0) return std::get<T>(_aside);
        return Store<T>();
    }

    // Keeps only the records of the kinds in `kinds` (bit 1 << kind for each), from now on,
    // through `clear` too. Every kind by default.
    void KeepOnly(std::uint32_t kinds) { _kept = kinds; }
    static constexpr std::uint32_t Kinds(std::initializer_list<GameCommandModel::Command> kinds) {
        std::uint32_t bits = 0;
        for (const auto kind : kinds) bits |= 1u << static_cast<std::uint32_t>(kind);
        return bits;
    }
    static constexpr std::uint32_t _ALL_KINDS = ~0u;

    // The records added, kept or not.
    std::size_t Added() const { return _added; }
    // The kind of the record added `fromEnd` places before the last one (0: the last), kept or
    // not, for the last four; none for one the list does not have.
    std::optional<GameCommandModel::Command> KindFromEnd(std::size_t fromEnd) const {
        if (fromEnd >= _added || fromEnd >= _LAST_KINDS) return std::nullopt;
        return static_cast<GameCommandModel::Command>((_lastKinds >> (fromEnd * _KIND_BITS)) & _KIND_MASK);
    }

    // How many records of kind `kind` the list holds, without walking it: a consumer that
    // wants only some kinds reads their number here and walks only the lists that hold them.
    std::size_t CountOf(GameCommandModel::Command kind) const {
        return _counts[static_cast<std::size_t>(kind)];
    }

    void clear() {
        _records.clear();
        _counts.fill(0);
        _added = 0;
        _lastKinds = 0;
    }
    void reserve(std::size_t count) { _records.reserve(count); }

private:
    static constexpr std::size_t _KIND_COUNT =
        static_cast<std::size_t>(GameCommandModel::Command::OutOfMoney) + 1;

    // Out of line: a list that keeps only some kinds adds the others without the registers and
    // the growth path that storing needs.
    template <typename T>
    [[gnu::noinline]] T& Store() {
        return std::get<T>(_records.emplace_back(std::in_place_type<T>));
    }

    static GameCommandModel::Command KindOf(std::size_t alternative) {
        static constexpr auto kinds = []<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<GameCommandModel::Command, sizeof...(I)>{
                std::variant_alternative_t<I, Record>::_KIND...};
        }
        (std::make_index_sequence<std::variant_size_v<Record>>{});
        return kinds[alternative];
    }

    static constexpr std::size_t _KIND_BITS = 8;
    static constexpr std::uint32_t _KIND_MASK = (1u << _KIND_BITS) - 1;
    static constexpr std::size_t _LAST_KINDS = 32 / _KIND_BITS;

    std::vector<Record> _records;
    std::array<std::uint32_t, _KIND_COUNT> _counts{};  // by kind
    std::size_t _added = 0;
    std::uint32_t _lastKinds = 0;  // the kinds of the last records added, the last in the low bits
    std::uint32_t _kept = _ALL_KINDS;
    template <typename Records>
    struct OneOfEach;
    template <typename... Records>
    struct OneOfEach<std::variant<Records...>> {
        using Type = std::tuple<Records...>;
    };
    // One record of each class for the kinds not kept: written, never read.
    OneOfEach<Record>::Type _aside;
};
