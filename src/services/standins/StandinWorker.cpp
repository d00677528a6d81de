// The stand-ins' event thread.
#include "services/standins/StandinWorker.h"

#include <utility>

#include "services/MainThreadQueue.h"

StandinWorker::StandinWorker(std::shared_ptr<MainThreadQueue> queue)
    : queue(std::move(queue)), thread([this](std::stop_token stop) { Run(stop); }) {}

StandinWorker::~StandinWorker() {
    // The stop request ends either wait in Run, and the join keeps the queue pointer, lock and
    // tasks alive until the thread has left them.
    thread.request_stop();
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

void StandinWorker::Post(float seconds, std::function<void()> action) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<float>(seconds > 0.0f ? seconds : 0.0f));
    {
        std::lock_guard<std::mutex> guard(lock);
        tasks.emplace(Clock::now() + delay, std::move(action));
    }
    wake.notify_all();
}

void StandinWorker::Run(std::stop_token stop) {
    std::unique_lock<std::mutex> guard(lock);
    while (!stop.stop_requested()) {
        if (tasks.empty()) {
            wake.wait(guard, stop, [this] { return !tasks.empty(); });
            continue;
        }
        const auto due = tasks.begin()->first;
        if (Clock::now() < due) {
            // Sleeps until the first task is due, or until an earlier one is posted: with one due
            // in 2 s, a new one due in 0.5 s wakes the loop, which then reads the new front.
            wake.wait_until(guard, stop, due,
                            [this, due] { return !tasks.empty() && tasks.begin()->first < due; });
            continue;
        }
        std::function<void()> action = std::move(tasks.begin()->second);
        tasks.erase(tasks.begin());
        // Unlocked during the hand-over so that a Post from another thread needn't wait for the
        // queue.
        guard.unlock();
        queue->EnqueueOnMainThread(std::move(action));
        guard.lock();
    }
}
