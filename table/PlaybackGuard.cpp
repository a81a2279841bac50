/*
 * Raises a shared count on construction and lowers it on destruction.
 */
#include "table/PlaybackGuard.h"

#include <utility>

PlaybackGuard::PlaybackGuard(std::shared_ptr<int> count) : _count(std::move(count)) {
    ++*_count;
}

PlaybackGuard::~PlaybackGuard() {
    --*_count;
}
