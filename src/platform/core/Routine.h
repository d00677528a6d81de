// Resumable routines on C++20 coroutines. A routine is started on a component and dies with it:
//
//   Routine GameCore::WaitAndBowl() {
//       co_await WaitForSeconds(1.5f);      // scaled game time; frozen while timeScale is 0
//       co_await WaitUntil([this] { return ready; });
//       BowlNextBall();
//   }
//   StartCoroutine(WaitAndBowl());
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

struct RoutineState;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind {
        NextFrame,
        Seconds,
        Realtime,
        Until,
        EndOfFrame,
        Routine
    } kind = Kind::NextFrame;
    double until = 0;                     // Seconds: Time::time; Realtime: Time::unscaledTime
    std::function<bool()> predicate;      // Until
    std::shared_ptr<RoutineState> other;  // Routine: wait for it to finish
};

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void();
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h);
    Routine(Routine&& o) noexcept;
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release();

private:
    Handle handle;
};

// Shared by the scheduler and any Coroutine handle the caller keeps.
struct RoutineState {
    Routine::Handle handle;
    RoutineWait wait;
    uint64_t ownerId = 0;
    bool done = false;
    bool running = false;  // resumed right now (a routine stopping itself)
    ~RoutineState();
};

// The handle StartCoroutine returns: stop it, test it, or co_await it from another routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsDone() const { return !state || state->done; }
    explicit operator bool() const { return state != nullptr; }
    const std::shared_ptr<RoutineState>& State() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};

// Awaitables. Each records its wait on the promise and suspends.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

RoutineAwaiter WaitForSeconds(float seconds);
RoutineAwaiter WaitForSecondsRealtime(float seconds);
RoutineAwaiter NextFrame();
RoutineAwaiter WaitForEndOfFrame();
RoutineAwaiter WaitUntil(std::function<bool()> predicate);
RoutineAwaiter WaitWhile(std::function<bool()> predicate);
RoutineAwaiter operator co_await(const Coroutine& c);
