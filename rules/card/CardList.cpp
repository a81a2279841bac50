#include "rules/card/CardList.h"

#include <algorithm>
#include <cstring>

void CardList::reserve(std::size_t count) {
    if (count > (_ring ? _mask + 1 : 0)) Grow(count);
}

void CardList::Grow(std::size_t minimum) {
    std::size_t capacity = 16;
    while (capacity < minimum) capacity *= 2;
    auto ring = std::make_unique<CardData*[]>(capacity);
    for (std::size_t i = 0; i < _size; ++i) ring[i] = (*this)[i];
    _ring = std::move(ring);
    _mask = capacity - 1;
    _head = 0;
}

CardData* CardList::erase(std::size_t index) {
    CardData* card = (*this)[index];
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

// Both shifts move the longest runs that wrap around the storage neither where they are read
// nor where they are written, each with one memmove: a removal from the middle of a shoe moves
// up to half of its hundreds of cards.
void CardList::ShiftTowardBack(std::size_t first, std::size_t count) {
    while (count > 0) {
        const std::size_t last = (_head + first + count - 1) & _mask;  // where the last one is read
        const std::size_t to = (last + 1) & _mask;                     // and written
        const std::size_t run = std::min({count, last + 1, to + 1});
        std::memmove(&_ring[to + 1 - run], &_ring[last + 1 - run], run * sizeof(CardData*));
        count -= run;
    }
}

void CardList::ShiftTowardFront(std::size_t first, std::size_t count) {
    const std::size_t capacity = _mask + 1;
    while (count > 0) {
        const std::size_t from = (_head + first) & _mask;  // where the first one is read
        const std::size_t to = (from + _mask) & _mask;     // and written
        const std::size_t run = std::min({count, capacity - from, capacity - to});
        std::memmove(&_ring[to], &_ring[from], run * sizeof(CardData*));
        first += run;
        count -= run;
    }
}
