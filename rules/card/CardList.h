#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "rules/card/CardData.h"

// The shoe's ordered list of cards, index 0 being the top card. A round takes cards from the
// top and returns them at the bottom, so the list is a ring: both ends cost O(1), and removing
// a card from the middle shifts only the shorter side. Indices are always logical (0 = top).
//
// Beside each card the ring keeps its point value, so that a search by value reads one byte a
// card, many at once, instead of following every card's pointer. The values follow the cards
// through every operation of the list but a write through the writable `operator[]`, after
// which they are read again from the cards at the next search.
class CardList {
public:
    CardList() = default;
    CardList(const CardList&) = delete;
    CardList& operator=(const CardList&) = delete;

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    CardData* operator[](std::size_t index) const { return At(index); }
    CardData*& operator[](std::size_t index) {
        _valuesStale = true;
        return _ring[Place(index)];
    }
    CardData* At(std::size_t index) const { return _ring[Place(index)]; }
    void Set(std::size_t index, CardData* card) {
        const std::size_t place = Place(index);
        _ring[place] = card;
        _values[place] = static_cast<std::int8_t>(card->Value());
    }
    void Swap(std::size_t first, std::size_t second) {
        const std::size_t a = Place(first);
        const std::size_t b = Place(second);
        std::swap(_ring[a], _ring[b]);
        std::swap(_values[a], _values[b]);
    }

    void clear() { _head = _size = 0; }
    void reserve(std::size_t count);
    // Inline, as the two ends are taken at every card of a round.
    void push_back(CardData* card) {
        if (!_ring || _size == _mask + 1) Grow(_size + 1);
        const std::size_t place = Place(_size);
        _ring[place] = card;
        _values[place] = static_cast<std::int8_t>(card->Value());
        ++_size;
    }
    CardData* pop_front() {
        CardData* card = _ring[_head];
        _head = (_head + 1) & _mask;
        --_size;
        return card;
    }
    // Removes and returns the card at `index`, the top card taking its place.
    CardData* ReplaceWithTop(std::size_t index) {
        const std::size_t place = Place(index);
        CardData* card = _ring[place];
        _ring[place] = _ring[_head];
        _values[place] = _values[_head];
        pop_front();
        return card;
    }
    // Removes and returns the card at `index`; the cards behind it keep their order.
    CardData* erase(std::size_t index);

    // The index of the `nth` card (0 the first) from the top whose value lies in
    // [minValue, maxValue]; `size()` when there are not that many.
    std::size_t FindInRange(int minValue, int maxValue, int nth) const;

private:
    std::size_t Place(std::size_t index) const { return (_head + index) & _mask; }
    void Grow(std::size_t minimum);
    void ReadValues() const;
    // Moves the `count` cards from logical place `first` on one place toward the bottom, or
    // toward the top, overwriting the card next to them on that side.
    void ShiftTowardBack(std::size_t first, std::size_t count);
    void ShiftTowardFront(std::size_t first, std::size_t count);
    // Moves `run` places of both rings from physical place `from` to `to`.
    void Move(std::size_t to, std::size_t from, std::size_t run);

    std::unique_ptr<CardData*[]> _ring;
    std::unique_ptr<std::int8_t[]> _values;  // the point value of the card at the same place
    std::size_t _mask = 0;                   // capacity - 1; the capacity is a power of two (or 0)
    std::size_t _head = 0;
    std::size_t _size = 0;
    mutable bool _valuesStale = false;
};
