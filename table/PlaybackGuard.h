#pragma once

#include <memory>

// Counts one command list as being played for as long as it lives. It lives in the playback
// routine's frame, so the count comes back down however the routine ends: at its last command,
// stopped early with its node or its owner, or left by an exception.
//
// The count is shared with the guards rather than referenced: a routine's frame may be freed
// after the component that counts (the scheduler sweeps ended routines later), and the last
// decrement must not reach freed memory.
class PlaybackGuard {
public:
    explicit PlaybackGuard(std::shared_ptr<int> count);
    ~PlaybackGuard();
    PlaybackGuard(const PlaybackGuard&) = delete;
    PlaybackGuard& operator=(const PlaybackGuard&) = delete;

private:
    std::shared_ptr<int> _count;
};
