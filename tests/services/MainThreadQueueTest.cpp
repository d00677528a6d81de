// The main-thread queue: order under contention, re-entrant enqueues, throwing callbacks and a
// drain that never holds its lock while game code runs.
#include "services/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Debug.h"

namespace {

TEST(MainThreadQueue, ManyThreadsKeepEachThreadsOrderAndLoseNothing) {
    constexpr int kThreads = 8, kEach = 5000;
    MainThreadQueue queue;
    std::vector<int> lastSeen(kThreads, -1);
    int received = 0;
    bool ordered = true;
    std::atomic<int> finished{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                queue.EnqueueOnMainThread([&, t, i] {
                    ordered = ordered && i == lastSeen[t] + 1;
                    lastSeen[t] = i;
                    ++received;
                });
            ++finished;
        });
    // The main thread drains while the producers run, as the ad manager does every frame.
    while (finished.load() < kThreads || !queue.isEmpty())
        queue.DrainMainThreadQueue();
    for (auto& p : producers)
        p.join();
    queue.DrainMainThreadQueue();
    EXPECT_TRUE(ordered);
    EXPECT_EQ(received, kThreads * kEach);
}

TEST(MainThreadQueue, OneThreadsCallbacksRunInTheOrderQueued) {
    MainThreadQueue queue;
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i)
        queue.EnqueueOnMainThread([&ran, i] { ran.push_back(i); });
    EXPECT_EQ(queue.DrainMainThreadQueue(), 5u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(queue.isEmpty());
}

TEST(MainThreadQueue, ACallbackQueuedByACallbackRunsInTheSameDrainAfterTheOthers) {
    MainThreadQueue queue;
    std::vector<char> ran;
    queue.EnqueueOnMainThread([&] {
        ran.push_back('a');
        queue.EnqueueOnMainThread([&] { ran.push_back('c'); });
    });
    queue.EnqueueOnMainThread([&] { ran.push_back('b'); });
    queue.DrainMainThreadQueue();
    EXPECT_EQ(ran, (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_TRUE(queue.isEmpty());
}

TEST(MainThreadQueue, AThrowingCallbackIsLoggedAsAnErrorDroppedAndTheRestRun) {
    MainThreadQueue queue;
    int throws = 0, after = 0;
    queue.EnqueueOnMainThread([&] {
        ++throws;
        throw std::runtime_error("broken ad callback");
    });
    queue.EnqueueOnMainThread([] { throw 42; });
    queue.EnqueueOnMainThread([&] { ++after; });
    LogCapture log;
    queue.DrainMainThreadQueue();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("[Dispatcher] Exception > Message : broken ad callback"));
    queue.DrainMainThreadQueue();
    EXPECT_EQ(throws, 1);  // not run again
}

// A service thread that enqueues while a callback runs must not wait for that callback: here
// the callback waits for such a thread, which would never finish if the drain held the lock.
TEST(MainThreadQueue, EnqueueFromAnotherThreadDuringADrainDoesNotWaitForIt) {
    MainThreadQueue queue;
    bool later = false;
    queue.EnqueueOnMainThread([&] {
        std::thread service([&] { queue.EnqueueOnMainThread([&] { later = true; }); });
        service.join();
    });
    queue.DrainMainThreadQueue();
    EXPECT_TRUE(later);
}

}  // namespace
