// Carries callbacks from the threads of the ad, consent and analytics services to the main
// thread. Enqueue from any thread; the ad manager drains it once per late frame. It is the one
// structure of the ad layer that more than one thread touches; its lock guards only the list.
//
// The drain swaps the pending list out under the lock and runs it outside, so a service thread
// that enqueues during a drain never waits on game code. Callbacks enqueued by a running
// callback still run in the same drain, after the ones already taken. A callback that throws is
// logged as an error and dropped; the rest run.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void EnqueueOnMainThread(Action action);
    // Main thread only. Returns how many callbacks ran (thrown ones included).
    std::size_t DrainMainThreadQueue();
    bool isEmpty() const { return empty.load(std::memory_order_acquire); }

private:
    std::mutex lock;
    std::deque<Action> actions;
    std::atomic<bool> empty{true};  // read without the lock as the per-frame fast path
};
