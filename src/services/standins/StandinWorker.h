// The thread an outside service raises its events on. A task waits its latency (real time) on
// the worker and is then handed to the main-thread queue: the worker itself never runs game
// code. The thread stops and is joined when the worker goes; tasks not yet due are dropped.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class MainThreadQueue;

class StandinWorker {
public:
    explicit StandinWorker(std::shared_ptr<MainThreadQueue> queue);
    ~StandinWorker();
    StandinWorker(const StandinWorker&) = delete;
    StandinWorker& operator=(const StandinWorker&) = delete;

    // Hands `action` to the main thread after `seconds` of real time; tasks with the same due
    // time keep their order.
    void Post(float seconds, std::function<void()> action);

private:
    using Clock = std::chrono::steady_clock;
    void Run(std::stop_token stop);

    std::shared_ptr<MainThreadQueue> queue;
    std::mutex lock;
    std::condition_variable_any wake;
    std::multimap<Clock::time_point, std::function<void()>> tasks;
    std::jthread thread;  // last: it starts once everything above exists
};
