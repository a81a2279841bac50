#include "engine/resources/WorkerPool.h"

#include <SDL2/SDL.h>

#include <utility>

namespace Engine {

WorkerPool::WorkerPool(unsigned threads) {
    // SDL learns the processor's features on first use, without a lock. When a worker is the
    // first, the main thread can read them half-learnt while it opens the audio device; SDL then
    // picks no sample converter for the rest of the run, and the music cannot be decoded (seen
    // in about one start in eight). Learnt here, before any worker runs.
    SDL_HasSSE2();
#ifdef __EMSCRIPTEN__
    // The browser build has no threads (they would need a cross-origin isolated page): jobs run
    // where they are submitted.
    (void)threads;
#else
    for (unsigned i = 0; i < threads; ++i) _threads.emplace_back([this] { Run(); });
#endif
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    for (auto& thread : _threads) thread.join();
}

void WorkerPool::Submit(std::function<void()> job) {
    if (_threads.empty()) {
        job();
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) break;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
    // Jobs call SDL, which keeps each thread's error text until the thread hands it back.
    SDL_TLSCleanup();
}

}  // namespace Engine
