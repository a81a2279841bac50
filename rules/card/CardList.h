#pragma once

#include <cstddef>
#include <memory>

class CardData;

// The shoe's ordered list of cards, index 0 being the top card. A round takes cards from the
// top and returns them at the bottom, so the list is a ring: both ends cost O(1), and removing
// a card from the middle shifts only the shorter side. Indices are always logical (0 = top).
class CardList {
public:
    CardList() = default;
    CardList(const CardList&) = delete;
    CardList& operator=(const CardList&) = delete;

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    CardData* operator[](std::size_t index) const { return _ring[(_head + index) & _mask]; }
    CardData*& operator[](std::size_t index) { return _ring[(_head + index) & _mask]; }

    void clear() { _head = _size = 0; }
    void reserve(std::size_t count);
    // Inline, as the two ends are taken at every card of a round.
    void push_back(CardData* card) {
        if (!_ring || _size == _mask + 1) Grow(_size + 1);
        _ring[(_head + _size) & _mask] = card;
        ++_size;
    }
    CardData* pop_front() {
        CardData* card = _ring[_head];
        _head = (_head + 1) & _mask;
        --_size;
        return card;
    }
    // Removes and returns the card at `index`; the cards behind it keep their order.
    CardData* erase(std::size_t index);

private:
    void Grow(std::size_t minimum);
    // Moves the `count` cards from logical place `first` on one place toward the bottom, or
    // toward the top, overwriting the card next to them on that side.
    void ShiftTowardBack(std::size_t first, std::size_t count);
    void ShiftTowardFront(std::size_t first, std::size_t count);

    std::unique_ptr<CardData*[]> _ring;
    std::size_t _mask = 0;  // capacity - 1; the capacity is a power of two (or 0)
    std::size_t _head = 0;
    std::size_t _size = 0;
};
