#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// A few threads that run queued jobs in order of submission (in the browser, which has none,
// each job runs as it is submitted). Few, so that decoding a whole scene's pictures at once neither crowds out the main thread nor holds every picture's
// working buffers in memory at the same time. The destructor drops the jobs not yet started
// and waits for the running ones.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned Threads() const { return static_cast<unsigned>(_threads.size()); }

    void Submit(std::function<void()> job);

    // Runs part(0) ... part(count - 1) on the calling thread and on whichever threads are free,
    // and returns once every part has run. The calling thread takes every part nobody else has
    // begun, so a job of the pool may call this with all threads busy: it never waits for a
    // part that sits in a queue. Parts go ahead of the queued jobs: work begun is wanted
    // sooner than work not begun. Parts must not throw.
    void RunParts(int count, const std::function<void(int)>& part);

    // Waits until `done` is ready, meanwhile running the parts queued by `RunParts`, so that a
    // thread waiting for a job's result lends a hand to it (never to a whole job, which could
    // keep it long after its result is ready).
    void WaitHelping(const std::shared_future<void>& done);

private:
    void Run();

    std::mutex _mutex;
    // Woken for a new job or part, and after each job, for the threads in `WaitHelping`.
    std::condition_variable _wake;
    std::deque<std::function<void()>> _parts;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace Engine
