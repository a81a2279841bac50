#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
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

    void Submit(std::function<void()> job);

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace Engine
