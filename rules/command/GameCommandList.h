#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

    template <typename Visitor>
    decltype(auto) Visit(std::size_t index, Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), _records[index]);
    }

    // Appends a new record of class T and returns it for its fields to be filled in.
    template <typename T>
    T& Add() {
        ++_counts[static_cast<std::size_t>(T::_KIND)];
        return std::get<T>(_records.emplace_back(std::in_place_type<T>));
    }

    // How many records of kind `kind` the list holds, without walking it: a consumer that
    // wants only some kinds reads their number here and walks only the lists that hold them.
    std::size_t CountOf(GameCommandModel::Command kind) const {
        return _counts[static_cast<std::size_t>(kind)];
    }

    void clear() {
        _records.clear();
        _counts.fill(0);
    }
    void reserve(std::size_t count) { _records.reserve(count); }

private:
    static constexpr std::size_t _KIND_COUNT =
        static_cast<std::size_t>(GameCommandModel::Command::OutOfMoney) + 1;

    static GameCommandModel::Command KindOf(std::size_t alternative) {
        static constexpr auto kinds = []<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<GameCommandModel::Command, sizeof...(I)>{
                std::variant_alternative_t<I, Record>::_KIND...};
        }
        (std::make_index_sequence<std::variant_size_v<Record>>{});
        return kinds[alternative];
    }

    std::vector<Record> _records;
    std::array<std::uint32_t, _KIND_COUNT> _counts{};  // by kind
};
