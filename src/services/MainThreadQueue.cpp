// The main-thread queue's enqueue and drain.
#include "services/MainThreadQueue.h"

#include <exception>
#include <utility>

#include "services/LogTag.h"
#include "services/TaggedLog.h"

void MainThreadQueue::EnqueueOnMainThread(Action action) {
    std::lock_guard<std::mutex> guard(lock);
    actions.push_back(std::move(action));
    // Changed under the lock here and in the drain, so flag and list always agree when the lock is
    // free. Outside it, a drain could mark the queue empty just after a push and leave that
    // callback waiting.
    empty.store(false, std::memory_order_release);
}

std::size_t MainThreadQueue::DrainMainThreadQueue() {
    std::size_t ran = 0;
    while (!empty.load(std::memory_order_acquire)) {
        std::deque<Action> batch;
        {
            std::lock_guard<std::mutex> guard(lock);
            batch.swap(actions);
            empty.store(true, std::memory_order_release);
        }
        for (Action& action : batch) {
            if (!action) continue;
            // Counted before the call, so a callback that throws is included while an empty one is
            // not.
            ++ran;
            TaggedLog::RunLogged(LogTag::Dispatcher, action, "A queued callback");
        }
    }
    return ran;
}
