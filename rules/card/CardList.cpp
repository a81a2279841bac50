#include "rules/card/CardList.h"

#include <algorithm>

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
        for (std::size_t i = index; i > 0; --i) (*this)[i] = (*this)[i - 1];
        _head = (_head + 1) & _mask;
    } else {
        for (std::size_t i = index; i + 1 < _size; ++i) (*this)[i] = (*this)[i + 1];
    }
    --_size;
    return card;
}
