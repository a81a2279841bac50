#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/resources/WorkerPool.h"

namespace Engine {
namespace {

// Long enough for any machine, short of a test run's limit: a wait that ends here is a hang.
constexpr auto _HANG = std::chrono::seconds(20);

TEST(WorkerPool, RunsEveryPartOnceWhateverItsThreads) {
    for (unsigned threads : {0u, 1u, 3u}) {
        WorkerPool pool(threads);
        for (int count : {1, 2, 9}) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            pool.RunParts(count, [&runs](int part) { ++runs[static_cast<std::size_t>(part)]; });
            for (int part = 0; part < count; ++part)
                EXPECT_EQ(runs[static_cast<std::size_t>(part)], 1)
                    << threads << " threads, part " << part << " of " << count;
        }
    }
}

// A picture decoded ahead runs on the pool and cuts itself into parts there: with every thread
// taken, the job runs its parts itself rather than wait for a free thread.
TEST(WorkerPool, AJobOfAFullPoolRunsItsOwnParts) {
    std::promise<int> result;
    WorkerPool pool(1);
    pool.Submit([&] {
        std::atomic<int> runs{0};
        pool.RunParts(6, [&runs](int) { ++runs; });
        result.set_value(runs);
    });
    auto future = result.get_future();
    ASSERT_EQ(future.wait_for(_HANG), std::future_status::ready);
    EXPECT_EQ(future.get(), 6);
}

// The main thread waiting for a picture takes parts of it. Each part here waits until both have
// begun, so with the pool's one thread inside the first, only the waiting thread can begin the
// second.
TEST(WorkerPool, AWaitingThreadTakesPartsOfWhatItWaitsFor) {
    std::mutex mutex;
    std::condition_variable begun;
    std::set<std::thread::id> threads;
    bool hung = false;
    std::promise<void> done;
    std::shared_future<void> finished = done.get_future().share();
    WorkerPool pool(1);
    pool.Submit([&] {
        pool.RunParts(2, [&](int) {
            std::unique_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
            begun.notify_all();
            if (!begun.wait_for(lock, _HANG, [&] { return threads.size() == 2; })) hung = true;
        });
        done.set_value();
    });
    pool.WaitHelping(finished);
    EXPECT_FALSE(hung);
    EXPECT_EQ(threads.size(), 2u);
    EXPECT_TRUE(threads.contains(std::this_thread::get_id()));
}

}  // namespace
}  // namespace Engine
