/*
 * Checks how routines and delayed calls by name advance with the frame loop, and how they end. The
 * components Recorder and Waiter append to a log at each step, and the tests compare that log
 * after Frames has run a given number of frames. A frame counts as a sixtieth of a second, so 30
 * frames make half a second. StartCoroutine runs a routine up to its first wait before it returns;
 * after that it moves on during frames. The counts of live routines and invokes in Runtime show
 * whether anything stayed behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "support/RuntimeTest.h"

namespace {

class Recorder : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    int ticks = 0;

    Routine Waits(float seconds, bool realtime) {
        log.push_back("start");
        if (realtime)
            co_await WaitForSecondsRealtime(seconds);
        else
            co_await WaitForSeconds(seconds);
        log.push_back("done");
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            log.push_back("f" + std::to_string(Time::frameCount));
        }
    }
    Routine Until() {
        // The predicate reads the component through this, so the component has to outlive the
        // wait; routines stop with their object.
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    Routine Outer() {
        log.push_back("outer");
        // StartCoroutine runs the inner routine to its first wait at once, so "start" is logged
        // right after "outer". The outer one then waits on the returned handle until the inner one
        // is done.
        co_await StartCoroutine(Waits(0.5f, false));
        log.push_back("outer done");
    }
    void Tick() { ++ticks; }
    void Named(int v) { log.push_back("named " + std::to_string(v)); }
    // Invoke, InvokeRepeating, SendMessage and CallMethod find methods by the names in this table,
    // so a method that is not listed counts as unknown. The table is static: built once and shared
    // by all Recorders.
    const MethodTable* Methods() const override {
        static const MethodTable table =
            MethodTable::Of<Recorder>({{"Tick", &Recorder::Tick}, {"Named", &Recorder::Named}});
        return &table;
    }
};

using RoutineFixture = RuntimeTest;

struct WaitCase {
    const char* name;
    bool realtime;
    float timeScale;
    // Judged for a wait of 1 second over 120 frames. At a time scale of 0.25 those two seconds
    // pass as 0.5 scaled seconds, so the wait is still open.
    bool resumesWithinTwoSeconds;
};

// RuntimeTest is already a test fixture, so WithParamInterface adds just the parameter.
class RoutineWaits : public RuntimeTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ScaledWaitsFreezeAtZeroRealtimeWaitsDoNot) {
    const WaitCase& c = GetParam();
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    Time::timeScale = c.timeScale;
    r->StartCoroutine(r->Waits(1.0f, c.realtime));
    EXPECT_EQ(r->log, std::vector<std::string>{"start"});  // runs to its first wait at once
    Frames(120);
    // Two entries mean that "done" followed "start".
    EXPECT_EQ(r->log.size() == 2, c.resumesWithinTwoSeconds) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Core, RoutineWaits,
                         ::testing::Values(WaitCase{"scaled, running", false, 1.0f, true},
                                           WaitCase{"scaled, paused", false, 0.0f, false},
                                           WaitCase{"realtime, running", true, 1.0f, true},
                                           WaitCase{"realtime, paused", true, 0.0f, true},
                                           WaitCase{"scaled, slow motion", false, 0.25f, false}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "scaled, running" becomes "scaled__running". The cast matters
                             // because isalnum is undefined for negative char values.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(RoutineFixture, WaitForSecondsResumesOnTheFrameTheTimeIsReached) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->StartCoroutine(r->Waits(0.5f, false));
    // 29 frames are about 0.483 s, just short of the 0.5 s wait; the next frame reaches it.
    Frames(29);
    EXPECT_EQ(r->log.size(), 1u);
    Frames(1);
    EXPECT_EQ(r->log.size(), 2u);
}

TEST_F(RoutineFixture, NextFrameAndWaitUntilAndNestedRoutines) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->StartCoroutine(r->Frames());
    Frames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"f1", "f2", "f3"}));

    r->log.clear();
    r->StartCoroutine(r->Until());
    Frames(5);
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    Frames(1);
    EXPECT_EQ(r->log, std::vector<std::string>{"flag"});

    r->log.clear();
    r->StartCoroutine(r->Outer());
    // The inner wait takes 30 frames; the other 10 leave room for the outer routine to resume.
    Frames(40);
    EXPECT_EQ(r->log, (std::vector<std::string>{"outer", "start", "done", "outer done"}));
}

// Both waits of 0.2 s would be over after 12 frames, so 30 frames without a "done" show that they
// were stopped and not merely late.
TEST_F(RoutineFixture, RoutinesStopWithTheirObjectAndWhenDeactivated) {
    auto* a = GameObject::Create("a")->AddComponent<Recorder>();
    auto* b = GameObject::Create("b")->AddComponent<Recorder>();
    a->StartCoroutine(a->Waits(0.2f, false));
    b->StartCoroutine(b->Waits(0.2f, false));
    Object::Destroy(a->gameObject);
    b->gameObject->SetActive(false);
    Frames(30);
    EXPECT_EQ(Runtime::Get().RoutineCount(), 0u);
    EXPECT_EQ(b->log, std::vector<std::string>{"start"});
}

TEST_F(RoutineFixture, InvokeByNameOnceAndRepeating) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->Invoke("Tick", 0.5f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    Frames(29);
    EXPECT_EQ(r->ticks, 0);
    Frames(1);
    EXPECT_EQ(r->ticks, 1);
    EXPECT_FALSE(r->IsInvoking("Tick"));

    r->InvokeRepeating("Tick", 0.0f, 0.25f);
    Frames(60);  // at 0, 0.25, 0.5, 0.75 and 1.0 s
    // The first term is the single Invoke above. The repeating call fires at both ends of the
    // second, which gives five calls and not four.
    EXPECT_EQ(r->ticks, 1 + 5);
    r->CancelInvoke("Tick");
    Frames(60);
    EXPECT_EQ(r->ticks, 6);
}

TEST_F(RoutineFixture, UnknownNameLogsOnceAndDoesNothing) {
    LogCapture logs;
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->Invoke("NoSuchMethod", 0.0f);
    r->Invoke("NoSuchMethod", 0.0f);
    Frames(2);
    // Both Invokes fail on the same name, yet the report comes once per name.
    EXPECT_EQ(logs.Count("NoSuchMethod"), 1);
    r->SendMessage("Named", 7);
    EXPECT_EQ(r->log, std::vector<std::string>{"named 7"});
}

TEST_F(RoutineFixture, AnUnknownNameIsReportedAgainAfterAReset) {
    for (int run = 0; run < 2; ++run) {
        LogCapture logs;
        auto* r = GameObject::Create("r")->AddComponent<Recorder>();
        r->CallMethod("NotThereEither");
        r->CallMethod("NotThereEither");
        EXPECT_EQ(logs.Count("NotThereEither"), 1) << "run " << run;
        // Clears the memory of names already reported, so the second run logs again. Each run has
        // its own LogCapture and expects a count of 1.
        Runtime::Get().Reset();  // as a new process would
    }
}

TEST_F(RoutineFixture, InvokeIsCancelledWhenTheObjectIsDestroyed) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->InvokeRepeating("Tick", 0.0f, 0.1f);
    Object::Destroy(r->gameObject);
    Frames(10);
    EXPECT_EQ(Runtime::Get().InvokeCount(), 0u);
}

class Waiter : public Component {
public:
    std::vector<std::string> log;
    bool stopInPredicate = false;

    Routine Forever() {
        for (;;)
            co_await NextFrame();
    }
    Routine AwaitOther(Coroutine other) {
        co_await other;
        log.push_back("resumed");
    }
    Routine StopsItself() {
        log.push_back("before");
        // Stopping does not unwind the code that is running: the routine goes on to its next
        // co_await and is not resumed from there.
        StopAllCoroutines();
        log.push_back("runs on to its wait");
        co_await NextFrame();
        log.push_back("never");
    }
    // Taken by value, so the routine's frame owns a share of the token and the use count tells
    // whether that frame still exists.
    Routine Holds(std::shared_ptr<int> token) {
        co_await NextFrame();
        log.push_back("ran " + std::to_string(*token));
    }
    Routine StopsFromItsPredicate() {
        // The routine is stopped while its own predicate is being polled. The true returned
        // afterwards must not resume it.
        co_await WaitUntil([this] {
            if (stopInPredicate) StopAllCoroutines();
            return stopInPredicate;
        });
        log.push_back("never");
    }
};

// Covers both ways a wait can lose its target: the awaited routine is stopped by hand, or its
// owner is destroyed. Either way the waiting routine resumes instead of hanging.
TEST_F(RoutineFixture, AWaitOnARoutineEndsWhenThatRoutineIsStoppedOrItsOwnerGoes) {
    auto* a = GameObject::Create("a")->AddComponent<Waiter>();
    auto* b = GameObject::Create("b")->AddComponent<Waiter>();
    Coroutine stopped = b->StartCoroutine(b->Forever());
    Coroutine orphaned = b->StartCoroutine(b->Forever());
    a->StartCoroutine(a->AwaitOther(stopped));
    Frames(5);
    EXPECT_TRUE(a->log.empty());
    b->StopCoroutine(stopped);
    Frames(1);
    EXPECT_EQ(a->log, std::vector<std::string>{"resumed"});

    a->StartCoroutine(a->AwaitOther(orphaned));
    Object::Destroy(b->gameObject);
    Frames(2);
    EXPECT_EQ(a->log, (std::vector<std::string>{"resumed", "resumed"}));
    EXPECT_TRUE(orphaned.IsDone());
    EXPECT_EQ(Runtime::Get().RoutineCount(), 0u);
}

TEST_F(RoutineFixture, RoutinesStoppingThemselvesEndAtTheirNextWait) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    Coroutine self = w->StartCoroutine(w->StopsItself());
    // Done already, because the routine stopped itself and reached its wait inside StartCoroutine.
    EXPECT_TRUE(self.IsDone());
    w->StartCoroutine(w->StopsFromItsPredicate());
    Frames(2);
    w->stopInPredicate = true;
    Frames(3);
    EXPECT_EQ(w->log, (std::vector<std::string>{"before", "runs on to its wait"}));
    EXPECT_EQ(Runtime::Get().RoutineCount(), 0u);
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectWarnsRunsNothingAndLetsGo) {
    LogCapture logs;
    auto* w = GameObject::Create("sleeper")->AddComponent<Waiter>();
    w->gameObject->SetActive(false);
    auto token = std::make_shared<int>(1);
    Coroutine c = w->StartCoroutine(w->Holds(token));
    EXPECT_TRUE(c.IsDone());
    EXPECT_EQ(logs.Count("couldn't be started because sleeper is inactive"), 1);
    EXPECT_EQ(token.use_count(), 1);  // the routine's frame is freed with what it holds
    // Shows that the refused start is dropped and not put off until the object becomes active.
    w->gameObject->SetActive(true);
    Frames(2);
    EXPECT_TRUE(w->log.empty());
}

}  // namespace
