#include "engine/resources/WorkerPool.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <utility>

namespace Engine {

namespace {

// What the threads of one `RunParts` share. Helpers that start after the last part was taken
// find nothing to do and touch nothing else: `part` lives on the caller's stack, which is gone
// by then, so it is read only by a thread that took a part, and the caller waits for those.
struct PartRun {
    const std::function<void(int)>* part = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    int done = 0;

    void TakeParts() {
        for (int index = next.fetch_add(1); index < count; index = next.fetch_add(1)) {
            (*part)(index);
            std::lock_guard lock(mutex);
            if (++done == count) finished.notify_all();
        }
    }
};

}  // namespace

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
        _parts.clear();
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
    _wake.notify_all();
}

void WorkerPool::RunParts(int count, const std::function<void(int)>& part) {
    auto run = std::make_shared<PartRun>();
    run->part = &part;
    run->count = count;
    const int helpers = std::min(count - 1, static_cast<int>(_threads.size()));
    if (helpers > 0) {
        {
            std::lock_guard lock(_mutex);
            for (int i = 0; i < helpers; ++i) _parts.emplace_back([run] { run->TakeParts(); });
        }
        _wake.notify_all();
    }
    run->TakeParts();
    std::unique_lock lock(run->mutex);
    run->finished.wait(lock, [&run] { return run->done == run->count; });
}

void WorkerPool::WaitHelping(const std::shared_future<void>& done) {
    auto ready = [&done] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    std::unique_lock lock(_mutex);
    for (;;) {
        if (ready()) return;
        if (_parts.empty()) {
            // A job sets its result before its thread takes the mutex to say it has ended, so
            // the result is seen either here or after that wake.
            _wake.wait(lock);
            continue;
        }
        auto part = std::move(_parts.front());
        _parts.pop_front();
        lock.unlock();
        part();
        lock.lock();
    }
}

void WorkerPool::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_parts.empty() || !_jobs.empty(); });
        if (_stopping) break;
        auto& queue = _parts.empty() ? _jobs : _parts;
        auto job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        job();
        // Destroyed before the wake, so that nothing the job captured outlives what waiters see.
        job = nullptr;
        lock.lock();
        _wake.notify_all();
    }
    lock.unlock();
    // Jobs call SDL, which keeps each thread's error text until the thread hands it back.
    SDL_TLSCleanup();
}

}  // namespace Engine
