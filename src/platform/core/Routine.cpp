/*
 * Creates, owns and ends the coroutine frames behind routines, and builds the waits they suspend
 * on. A Routine owns its frame until Release hands it to the scheduler. From then on each co_await
 * stores its wait in the shared RoutineState, where the scheduler reads it to decide when to
 * resume.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

Routine Routine::promise_type::get_return_object() {
    // The state's handle stays empty here: until the scheduler takes over, the Routine alone owns
    // the frame.
    state = std::make_shared<RoutineState>();
    auto h = Handle::from_promise(*this);
    return Routine(h);
}

void Routine::promise_type::return_void() {
    if (state) state->done = true;
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("routine failed: ") + e.what());
    } catch (...) {
        Debug::LogError("routine failed");
    }
    // A failed routine counts as finished, so one that waits for it goes on.
    if (state) state->done = true;
}

Routine::Routine(Handle h) : handle(h) {}
Routine::Routine(Routine&& o) noexcept : handle(o.handle) {
    o.handle = {};
}
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}
Routine::~Routine() {
    if (handle) handle.destroy();
}

Routine::Handle Routine::Release() {
    Handle h = handle;
    handle = {};
    return h;
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

void RoutineAwaiter::await_suspend(Routine::Handle h) noexcept {
    if (auto& s = h.promise().state) s->wait = std::move(wait);
}

RoutineAwaiter WaitForSeconds(float seconds) {
    RoutineAwaiter a;
    a.wait.kind = RoutineWait::Kind::Seconds;
    // The deadline is fixed when this is called: 1.5 seconds asked for at time 10 gives 11.5.
    a.wait.until = Time::timeExact + seconds;
    return a;
}

RoutineAwaiter WaitForSecondsRealtime(float seconds) {
    RoutineAwaiter a;
    a.wait.kind = RoutineWait::Kind::Realtime;
    a.wait.until = Time::unscaledTimeExact + seconds;
    return a;
}

RoutineAwaiter NextFrame() {
    return {};
}

RoutineAwaiter WaitForEndOfFrame() {
    RoutineAwaiter a;
    a.wait.kind = RoutineWait::Kind::EndOfFrame;
    return a;
}

RoutineAwaiter WaitUntil(std::function<bool()> predicate) {
    RoutineAwaiter a;
    a.wait.kind = RoutineWait::Kind::Until;
    a.wait.predicate = std::move(predicate);
    return a;
}

RoutineAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

RoutineAwaiter operator co_await(const Coroutine& c) {
    RoutineAwaiter a;
    a.wait.kind = RoutineWait::Kind::Routine;
    // An empty Coroutine leaves this null, which the scheduler treats as already finished.
    a.wait.other = c.State();
    return a;
}
