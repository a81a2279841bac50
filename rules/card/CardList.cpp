#include "rules/card/CardList.h"

#include <algorithm>
#include <cstring>
#include <utility>

void CardList::reserve(std::size_t count) {
    if (count > (_ring ? _mask + 1 : 0)) Grow(count);
}

void CardList::Grow(std::size_t minimum) {
    std::size_t capacity = 16;
    while (capacity < minimum) capacity *= 2;
    auto ring = std::make_unique<CardData*[]>(capacity);
    auto values = std::make_unique<std::int8_t[]>(capacity);
    for (std::size_t i = 0; i < _size; ++i) {
        ring[i] = _ring[Place(i)];
        values[i] = _values[Place(i)];
    }
    _ring = std::move(ring);
    _values = std::move(values);
    _mask = capacity - 1;
    _head = 0;
}

CardData* CardList::erase(std::size_t index) {
    CardData* card = At(index);
    if (index < _size / 2) {
        // Closer to the top: move the cards above it down by one and advance the head.
        ShiftTowardBack(0, index);
        _head = (_head + 1) & _mask;
    } else {
        ShiftTowardFront(index + 1, _size - index - 1);
    }
    --_size;
    return card;
}

void CardList::Move(std::size_t to, std::size_t from, std::size_t run) {
    std::memmove(&_ring[to], &_ring[from], run * sizeof(CardData*));
    std::memmove(&_values[to], &_values[from], run);
}

// Both shifts move the longest runs that wrap around the storage neither where they are read
// nor where they are written, each with one move: a removal from the middle of a shoe moves
// up to half of its hundreds of cards.
void CardList::ShiftTowardBack(std::size_t first, std::size_t count) {
    while (count > 0) {
        const std::size_t last = Place(first + count - 1);  // where the last one is read
        const std::size_t to = (last + 1) & _mask;          // and written
        const std::size_t run = std::min({count, last + 1, to + 1});
        Move(to + 1 - run, last + 1 - run, run);
        count -= run;
    }
}

void CardList::ShiftTowardFront(std::size_t first, std::size_t count) {
    const std::size_t capacity = _mask + 1;
    while (count > 0) {
        const std::size_t from = Place(first);          // where the first one is read
        const std::size_t to = (from + _mask) & _mask;  // and written
        const std::size_t run = std::min({count, capacity - from, capacity - to});
        Move(to, from, run);
        first += run;
        count -= run;
    }
}

void CardList::ReadValues() const {
    for (std::size_t i = 0; i < _size; ++i) _values[Place(i)] = static_cast<std::int8_t>(At(i)->Value());
    _valuesStale = false;
}

std::size_t CardList::FindInRange(int minValue, int maxValue, int nth) const {
    // Every value lies in 1..10, so the bounds narrowed to it match the same cards, and a
    // value's distance from the lower bound fits a byte.
    minValue = std::max(minValue, 1);
    maxValue = std::min(maxValue, 10);
    if (nth < 0 || minValue > maxValue || _size == 0) return _size;
    if (_valuesStale) ReadValues();
    const auto low = static_cast<std::uint8_t>(minValue);
    const auto width = static_cast<std::uint8_t>(maxValue - minValue);
    const auto matches = [&](std::int8_t value) {
        return static_cast<std::uint8_t>(static_cast<std::uint8_t>(value) - low) <= width;
    };
    // Whole blocks are counted in one go, and the block that holds the card wanted is then
    // walked, neither with a branch on each card: whether a card matches is as good as random.
    constexpr std::size_t block = 32;
    const std::size_t firstRun = std::min(_size, _mask + 1 - _head);
    std::size_t passed = 0;  // cards of the earlier run
    for (const auto& [start, length] :
         {std::pair{_head, firstRun}, std::pair{std::size_t{0}, _size - firstRun}}) {
        const std::int8_t* values = &_values[start];
        std::size_t i = 0;
        for (; i + block <= length; i += block) {
            int count = 0;
            for (std::size_t k = 0; k < block; ++k) count += matches(values[i + k]) ? 1 : 0;
            if (count > nth) break;
            nth -= count;
        }
        for (; i < length; ++i) {
            nth -= matches(values[i]) ? 1 : 0;
            if (nth < 0) return passed + i;
        }
        passed += length;
    }
    return _size;
}
