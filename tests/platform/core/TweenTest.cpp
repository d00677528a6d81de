/*
 * Steps tweens through a fixed number of frames and checks where the object stands, which
 * callbacks ran and what is still active. Frame counts stand for time at 60 frames a second, so
 * Frames(30) is half a second. Tweens are made in three ways: fluently through Tween, by named
 * arguments through TweenArgs, and through the factory a component hands out with Tweens(). Tests
 * create their objects and tweens first, then let frames pass, since progress comes from stepping
 * the runtime. Tween::ActiveCount() looks across every tween, so a zero at the end shows that
 * nothing was left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenFactory.h"
#include "support/RuntimeTest.h"

namespace {

// Serves two roles: a listener whose methods named-argument tweens find by string, and a plain
// component whose Tweens() factory can own tweens.
class Receiver : public Component {
public:
    int completed = 0;
    std::vector<float> values;
    void Done() { ++completed; }
    void OnValue(float v) { values.push_back(v); }
    // The strings in the table are what "oncomplete" and "onupdate" are matched against, so
    // renaming an entry means changing the tests that pass it. The table is static because callers
    // get a pointer to it, which has to outlive the call.
    const MethodTable* Methods() const override {
        static const MethodTable table =
            MethodTable::Of<Receiver>({{"Done", &Receiver::Done}, {"OnValue", &Receiver::OnValue}});
        return &table;
    }
};

struct EaseCase {
    const char* name;
    // The middle is where curves of one family differ: in-quad gives 0.5 * 0.5 = 0.25 and out-quad
    // mirrors it as 1 - 0.25 = 0.75. In-out curves pass through 0.5. The back and elastic curves
    // leave the 0 to 1 range, hence values such as -0.0877 and 1.0877.
    float atHalf;  // eased progress at t = 0.5
};

class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, StartAtZeroEndAtOneAndMatchTheCurveAtHalf) {
    const EaseCase& c = GetParam();
    auto ease = EaseFromName(c.name);
    // Has to be an ASSERT, because the lines below dereference the result and an unknown name
    // gives an empty one.
    ASSERT_TRUE(ease) << c.name;
    EXPECT_NEAR(Evaluate(*ease, 0.0f), 0.0f, 1e-5f) << c.name;
    EXPECT_NEAR(Evaluate(*ease, 1.0f), 1.0f, 1e-5f) << c.name;
    EXPECT_NEAR(Evaluate(*ease, 0.5f), c.atHalf, 2e-3f) << c.name;
}

// The last two rows drop the "ease" prefix and change the letter case, so they check the name
// lookup rather than another curve. Each name also becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Core, Eases,
    ::testing::Values(EaseCase{"linear", 0.5f}, EaseCase{"easeInQuad", 0.25f},
                      EaseCase{"easeOutQuad", 0.75f}, EaseCase{"easeInOutQuad", 0.5f},
                      EaseCase{"easeInCubic", 0.125f}, EaseCase{"easeOutCubic", 0.875f},
                      EaseCase{"easeInOutCubic", 0.5f}, EaseCase{"easeInQuart", 0.0625f},
                      EaseCase{"easeOutQuart", 0.9375f}, EaseCase{"easeInOutQuart", 0.5f},
                      EaseCase{"easeInQuint", 0.03125f}, EaseCase{"easeOutQuint", 0.96875f},
                      EaseCase{"easeInOutQuint", 0.5f}, EaseCase{"easeInSine", 0.292893f},
                      EaseCase{"easeOutSine", 0.707107f}, EaseCase{"easeInOutSine", 0.5f},
                      EaseCase{"easeInExpo", 0.03125f}, EaseCase{"easeOutExpo", 0.96875f},
                      EaseCase{"easeInOutExpo", 0.5f}, EaseCase{"easeInCirc", 0.133975f},
                      EaseCase{"easeOutCirc", 0.866025f}, EaseCase{"easeInOutCirc", 0.5f},
                      EaseCase{"easeInBack", -0.0876975f}, EaseCase{"easeOutBack", 1.0876975f},
                      EaseCase{"easeInOutBack", 0.5f}, EaseCase{"easeInElastic", -0.015625f},
                      EaseCase{"easeOutElastic", 1.015625f}, EaseCase{"easeInOutElastic", 0.5f},
                      EaseCase{"easeInBounce", 0.234375f}, EaseCase{"easeOutBounce", 0.765625f},
                      EaseCase{"easeInOutBounce", 0.5f}, EaseCase{"InOutSine", 0.5f},
                      EaseCase{"OUTQUAD", 0.75f}),
    [](const auto& info) { return std::string(info.param.name); });

// Punch cannot join the table above: it ends at 0 instead of 1, being an offset that swings out
// and dies away. The check at 0.1 makes sure it moves at all in between.
TEST(EaseNames, SpringSettlesAndPunchReturnsToRest) {
    EXPECT_NEAR(Evaluate(Ease::Spring, 1.0f), 1.0f, 1e-5f);
    EXPECT_GT(Evaluate(Ease::Spring, 0.5f), 0.5f);  // springs ahead
    EXPECT_EQ(Evaluate(Ease::Punch, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::Punch, 1.0f), 0.0f);
    EXPECT_NE(Evaluate(Ease::Punch, 0.1f), 0.0f);
    EXPECT_FALSE(EaseFromName("easeSideways"));
}

using TweenFixture = RuntimeTest;

TEST_F(TweenFixture, FluentMoveFollowsItsEaseAndCompletes) {
    auto* g = GameObject::Create("g");
    int done = 0;
    Tween::Move(g->transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    // Half of the one second, so linear easing gives 5 of 10. One frame moves x by about 0.167,
    // far more than the tolerance, so being a single frame out fails here.
    Frames(30);
    EXPECT_NEAR(g->transform->position().x, 5.0f, 0.02f);
    // Makes 61 frames in all, one past the full second, so completion does not depend on how the
    // frame times round when summed.
    Frames(31);
    EXPECT_FLOAT_EQ(g->transform->position().x, 10.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, TimeZeroStillCompletesAndRealtimeIgnoresPause) {
    auto* g = GameObject::Create("g");
    int zero = 0, real = 0, scaled = 0;
    Tween::Scale(g->transform, 2.0f, 0.0f).OnComplete([&] { ++zero; });
    // The trailing true makes this call count real time. With timeScale at 0, the 40 frames below
    // are still about 0.67 s of real time, past its 0.5 s, while the scaled twin sees no time
    // pass.
    Tween::DelayedCall(
        0.5f, [&] { ++real; }, true);
    Tween::DelayedCall(0.5f, [&] { ++scaled; });
    Time::timeScale = 0.0f;
    Frames(40);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(g->transform->localScale, Vector3(2, 2, 2));
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TweenFixture, SequenceRunsAppendsJoinsAndInsertsInTimeOrder) {
    std::vector<std::string> order;
    auto* g = GameObject::Create("g");
    TweenSequence s = Tween::Sequence();
    // The move takes 0 to 0.5 and the joined scale starts with it, ending at 0.25. The callback
    // lands at 0.5, the end of the longest part so far, and the interval stretches the whole to
    // 1.0. The insert is placed at an absolute time, 0.1 to 0.2, and so finishes first though it
    // was added last. Move and callback share 0.5, where the child's completion comes first.
    s.Append(Tween::LocalMove(g->transform, {1, 0, 0}, 0.5f).OnComplete([&] {
         order.push_back("move");
     }))
        .Join(Tween::Scale(g->transform, 3.0f, 0.25f).OnComplete([&] { order.push_back("scale"); }))
        .AppendCallback([&] { order.push_back("callback@0.5"); })
        .AppendInterval(0.5f)
        .Insert(0.1f, Tween::Value(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([&] {
            order.push_back("insert");
        }));
    s.OnComplete([&] { order.push_back("sequence"); });
    Frames(70);
    EXPECT_EQ(order,
              (std::vector<std::string>{"insert", "scale", "move", "callback@0.5", "sequence"}));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

TEST_F(TweenFixture, NamedArgumentsMoveAndCallCompletionByName) {
    auto* g = GameObject::Create("mover");
    auto* target = GameObject::Create("listener");
    auto* rx = target->AddComponent<Receiver>();
    // The mover has no Receiver, so completion reaches "Done" only through "oncompletetarget".
    TweenArgs::MoveTo(g, {{"position", Vector3{0, 4, 0}},
                          {"time", 0.5f},
                          {"easetype", std::string("easeInOutSine")},
                          {"oncomplete", std::string("Done")},
                          {"oncompletetarget", target}});
    // 0.25 s of 0.5 s; easeInOutSine is at one half there, so y is 2 of 4.
    Frames(15);
    EXPECT_NEAR(g->transform->position().y, 2.0f, 0.1f);
    Frames(20);
    EXPECT_FLOAT_EQ(g->transform->position().y, 4.0f);
    EXPECT_EQ(rx->completed, 1);
}

TEST_F(TweenFixture, NamedValueToReportsEachValueAndTimeZeroCompletes) {
    auto* g = GameObject::Create("g");
    auto* rx = g->AddComponent<Receiver>();
    // Without "oncompletetarget" the callbacks go to the object the tween was made for, which is
    // why the Receiver sits on g itself.
    TweenArgs::ValueTo(g, {{"from", 0.0f},
                           {"to", 1.0f},
                           {"time", 0.0f},
                           {"onupdate", std::string("OnValue")},
                           {"oncomplete", std::string("Done")}});
    Frames(1);
    // With no time to run there is a single report, and it carries the end value, not the start.
    // The size is asserted first because back() on an empty vector is undefined.
    ASSERT_EQ(rx->values.size(), 1u);
    EXPECT_FLOAT_EQ(rx->values.back(), 1.0f);
    EXPECT_EQ(rx->completed, 1);
}

TEST_F(TweenFixture, TweensDieWithTheirTargetAndKillStopsThem) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    int done = 0;
    Tween::Move(a->transform, {1, 1, 1}, 1.0f).OnComplete([&] { ++done; });
    Tween::Move(b->transform, {1, 1, 1}, 1.0f).OnComplete([&] { ++done; });
    Object::Destroy(a);
    // Kill returns how many tweens it ended. The tween on a is not among them, as it is tied to
    // another target. Without the complete flag a killed tween does not run its OnComplete, so
    // done stays 0 even after 90 frames.
    EXPECT_EQ(Tween::Kill(b), 1);
    Frames(90);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenFixture, KillWithCompleteEndsAnEndlessTweenAtItsEnd) {
    auto* g = GameObject::Create("g");
    int done = 0;
    Tween::Move(g->transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
        ++done;
    });
    Frames(30);
    // An endless tween has no last loop to wait for, so the true argument puts it at the end value
    // of a loop, x = 10, and runs OnComplete once. The frames after it show that neither happens
    // again.
    EXPECT_EQ(Tween::Kill(g, true), 1);
    EXPECT_FALSE(Tween::IsTweening(g));
    EXPECT_FLOAT_EQ(g->transform->position().x, 10.0f);
    EXPECT_EQ(done, 1);
    Frames(30);
    EXPECT_FLOAT_EQ(g->transform->position().x, 10.0f);
    EXPECT_EQ(done, 1);
}

struct LoopCase {
    const char* name;
    int loops;
    bool yoyo;
    // A restarting loop ends at the target, 4. A yoyo loop turns round each time, so an even count
    // ends back at the start, 0, and an odd count at 4.
    float endX;
};

// Uses WithParamInterface because RuntimeTest is already a test fixture; TestWithParam would bring
// in a second testing::Test base.
class TweenLoops : public RuntimeTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EndWhereTheirLastLoopEndsAndCompleteOnce) {
    const LoopCase& c = GetParam();
    auto* g = GameObject::Create("g");
    int done = 0;
    Tween::LocalMove(g->transform, {4, 0, 0}, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.yoyo)
        .OnComplete([&] { ++done; });
    Frames(45);  // 0.75 s: half way through the second loop
    EXPECT_NEAR(g->transform->localPosition.x, c.yoyo ? 2.0f : 2.0f, 0.1f) << c.name;
    Frames(60 * c.loops);
    EXPECT_FLOAT_EQ(g->transform->localPosition.x, c.endX) << c.name;
    EXPECT_EQ(done, 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Core, TweenLoops,
                         ::testing::Values(LoopCase{"Restart2", 2, false, 4.0f},
                                           LoopCase{"Yoyo2", 2, true, 0.0f},
                                           LoopCase{"Yoyo3", 3, true, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenFixture, SequenceLoopsReplayItsChildrenAndCallbacks) {
    auto* g = GameObject::Create("g");
    int calls = 0, done = 0;
    TweenSequence s = Tween::Sequence();
    s.Append(Tween::LocalMove(g->transform, {1, 0, 0}, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(0.25f);
    s.SetLoops(3).OnComplete([&] { ++done; });
    // One pass lasts 0.5 s, so this is 0.167 s into the second: 0.167 / 0.25 gives x = 0.667. The
    // callback sits at 0.25 in each pass, so its second run, at 0.75, is still to come.
    Frames(40);  // 2/3 s: the move runs again from its start in the second pass
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(g->transform->localPosition.x, 0.667f, 0.02f);
    Frames(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, SequenceChildDelaysAndPrependedIntervalsShiftWhatFollows) {
    auto* g = GameObject::Create("g");
    std::vector<std::string> order;
    float joined = 0;
    TweenSequence s = Tween::Sequence();
    // The child's own delay counts as part of its slot, which is 0.5 s long: 0.25 waiting and 0.25
    // running. The interval prepended next moves that slot to 0.25 to 0.75.
    s.Append(Tween::Value(0.0f, 1.0f, 0.25f, [](float) {}).SetDelay(0.25f).OnComplete([&] {
        order.push_back("a@0.75");
    }));
    s.PrependInterval(0.25f);
    // Starts at 0.25 with the slot, not at 0.5 when the delay of the appended child is over, and
    // so ends at 0.75 too. The next Append therefore begins at 0.75 and ends at 1.0.
    s.Join(Tween::Value(0.0f, 1.0f, 0.5f,
                        [&](float v) { joined = v; }));  // starts with the appended one
    s.Append(Tween::Value(0.0f, 1.0f, 0.25f, [](float) {}).OnComplete([&] {
        order.push_back("b@1.0");
    }));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Frames(12);  // 0.2 s: nothing has started
    EXPECT_EQ(joined, 0.0f);
    Frames(33);  // 0.75 s
    EXPECT_EQ(order, std::vector<std::string>{"a@0.75"});
    EXPECT_NEAR(joined, 1.0f, 0.01f);
    Frames(16);
    EXPECT_EQ(order, (std::vector<std::string>{"a@0.75", "b@1.0"}));
    (void)g;
}

TEST_F(TweenFixture, ACallbackKillingItsSequenceStopsWhatComesAfterIt) {
    int late = 0;
    TweenSequence s = Tween::Sequence();
    // The child completes at 0.1, the very time of the inserted callback, so the kill comes while
    // the sequence still has work due in the same step. The lambda holds s by reference, so s must
    // stay in scope while frames run.
    s.Append(Tween::Value(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([&] { s.Kill(); }));
    s.InsertCallback(0.1f, [&] { ++late; });
    Frames(20);
    EXPECT_EQ(late, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, CallbacksThatKillTweensOrLoadASceneMidTween) {
    SceneManager::AddToBuild("Busy", [] {
        std::vector<GameObject*> movers;
        for (int i = 0; i < 20; ++i) {
            auto* g = GameObject::Create("mover");
            movers.push_back(g);
            Tween::Move(g->transform, {5, 0, 0}, 1.0f);
            TweenArgs::ScaleTo(g, {{"scale", Vector3{2, 2, 2}}, {"time", 2.0f}});
            TweenSequence s = Tween::Sequence();
            // Movers that still have their sequence reach this together at 0.5 s, so the scene
            // change can be asked for more than once in a frame, with the 1 s moves and 2 s scales
            // still under way.
            s.Append(Tween::Rotate(g->transform, {0, 90, 0}, 0.5f)).AppendCallback([] {
                SceneManager::LoadScene("Quiet");
            });
            s.SetTarget(g);
        }
        // Half the movers lose their tweens part way, from another tween's callback.
        Tween::DelayedCall(0.25f, [movers] {
            // Every second mover, 10 of the 20, loses its tweens here. The list is captured by
            // value because the scene builder's local vector is gone by the time the delayed call
            // runs.
            for (size_t i = 0; i < movers.size(); i += 2) {
                Tween::Kill(movers[i]);
                TweenArgs::Stop(movers[i]);
            }
        });
    });
    SceneManager::AddToBuild("Quiet", [] { GameObject::Create("still"); });
    SceneManager::LoadScene("Busy");
    Frames(60);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Quiet");
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(Runtime::Get().Objects().size(), 1u);
}

TEST_F(TweenFixture, NamedMoveTowardsAnObjectDestroyedBeforeItStarts) {
    LogCapture logs;
    auto* g = GameObject::Create("mover");
    auto* goal = GameObject::Create("goal");
    goal->transform->SetPosition({3, 0, 0});
    // The goal is passed as an object, not as a point, and the delay leaves 0.25 s in which it can
    // vanish before the move begins.
    TweenArgs::MoveTo(g, {{"position", goal}, {"time", 0.5f}, {"delay", 0.25f}});
    Object::Destroy(goal);
    Frames(60);
    // The goal is gone: the object stays where it was rather than reading freed memory.
    EXPECT_EQ(g->transform->position(), Vector3());
}

// ---------------------------------------------------------------------------------------------
// Tweens owned by a component

// Each kind made through an owner's factory, moving `target`, with every callback counted.
struct OwnedCase {
    const char* name;
    // The callbacks keep a reference to calls, so the caller's counter must outlive the tween. A
    // plain function pointer is enough because the lambdas in the table capture nothing.
    Tweener (*make)(const TweenFactory& tweens, Transform* target, int& calls);
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of OwnedCase. Otherwise a failure would show the struct's raw bytes.
void PrintTo(const OwnedCase& c, std::ostream* os) {
    *os << c.name;
}

// Start, updates and completion share one counter, so a callback of any of these kinds running
// after the owner has gone changes the number.
Tweener Counted(Tweener t, int& calls) {
    return t.OnStart([&calls] { ++calls; }).OnUpdate([&calls] { ++calls; }).OnComplete([&calls] {
        ++calls;
    });
}

const OwnedCase ownedCases[] = {
    {"Move",
     [](const TweenFactory& f, Transform* t, int& n) {
         return Counted(f.Move(t, {4, 0, 0}, 0.5f), n);
     }},
    {"LocalMove",
     [](const TweenFactory& f, Transform* t, int& n) {
         return Counted(f.LocalMove(t, {4, 0, 0}, 0.5f), n);
     }},
    {"Rotate",
     [](const TweenFactory& f, Transform* t, int& n) {
         return Counted(f.Rotate(t, {0, 90, 0}, 0.5f), n);
     }},
    {"LocalRotate",
     [](const TweenFactory& f, Transform* t, int& n) {
         return Counted(f.LocalRotate(t, {0, 90, 0}, 0.5f), n);
     }},
    {"Scale", [](const TweenFactory& f, Transform* t,
                 int& n) { return Counted(f.Scale(t, 3.0f, 0.5f), n); }},
    {"PunchScale",
     [](const TweenFactory& f, Transform* t, int& n) {
         return Counted(f.PunchScale(t, {1, 1, 1}, 0.5f), n);
     }},
    {"PunchPosition",
     [](const TweenFactory& f, Transform* t, int& n) {
         return Counted(f.PunchPosition(t, {1, 0, 0}, 0.5f), n);
     }},
    {"Value",
     [](const TweenFactory& f, Transform* t, int& n) {
         // Here the tween gets only numbers and a setter, so nothing tells it which transform it
         // moves. Stopping it has to come from the link to its owner.
         return Counted(f.Value(0.0f, 4.0f, 0.5f,
                                [t, &n](float v) {
                                    ++n;
                                    t->localPosition.x = v;
                                }),
                        n);
     }},
    {"ValueVector",
     [](const TweenFactory& f, Transform* t, int& n) {
         return Counted(f.Value(Vector3{}, Vector3{4, 0, 0}, 0.5f,
                                [t, &n](Vector3 v) {
                                    ++n;
                                    t->localPosition = v;
                                }),
                        n);
     }},
    {"To",
     [](const TweenFactory& f, Transform* t, int& n) {
         return Counted(f.To([t] { return t->localPosition.x; },
                             [t, &n](float v) {
                                 ++n;
                                 t->localPosition.x = v;
                             },
                             4.0f, 0.5f),
                        n);
     }},
    {"DelayedCall",
     [](const TweenFactory& f, Transform* t, int& n) {
         // Skips Counted and counts in its own body, so its count is still 0 when the owner goes,
         // about 0.1 s into the 0.5 s wait.
         return f.DelayedCall(0.5f, [t, &n] {
             ++n;
             t->localPosition.x = 4;
         });
     }},
    {"Sequence",
     [](const TweenFactory& f, Transform* t, int& n) -> Tweener {
         TweenSequence s = f.Sequence();
         // The child comes from the free Tween function; only the sequence is made by the factory.
         // Stopping the child thus relies on the sequence being owned.
         s.Append(Tween::LocalMove(t, {4, 0, 0}, 0.25f))
             .InsertCallback(0.2f, [&n] { ++n; })
             .AppendCallback([&n] { ++n; });
         return Counted(s, n);
     }},
};

// Destroys itself (or its whole object) from its own Update, mid-frame, as a closing panel does:
// its object is marked as going before the tween phase of that frame runs.
class Doomed : public Component {
public:
    int framesLeft = 6;
    bool wholeObject = false;
    std::function<void()> beforeDestroy;
    void Update() override {
        // Fires only on the Update that brings the count to exactly 0. Later Updates, if there are
        // any, see a negative count and return, so the destroy is asked for once.
        if (--framesLeft != 0) return;
        // Called unchecked, so a test must set it before the sixth Update; calling an empty
        // std::function throws.
        beforeDestroy();
        if (wholeObject)
            Object::Destroy(gameObject);
        else
            Object::Destroy(this);
    }
};

// Two owners make the same tween on two targets; one owner goes part way through.
class OwnedTweens : public RuntimeTest,
                    public ::testing::WithParamInterface<std::tuple<OwnedCase, bool>> {};

TEST_P(OwnedTweens, StopWithTheirOwnerEvenWhenTheyMoveAnotherObject) {
    const auto& [c, wholeObject] = GetParam();
    auto* keptOwner = GameObject::Create("kept")->AddComponent<Receiver>();
    auto* goneOwner = GameObject::Create("gone")->AddComponent<Doomed>();
    // Targets are separate objects from the owners, so they survive the owner's destruction and
    // their transforms can still be read at the end.
    auto* keptTarget = GameObject::Create("kept target")->transform;
    auto* goneTarget = GameObject::Create("gone target")->transform;
    int keptCalls = 0, goneCalls = 0;
    Tweener kept = c.make(keptOwner->Tweens(), keptTarget, keptCalls);
    Tweener gone = c.make(goneOwner->Tweens(), goneTarget, goneCalls);
    // -1 means the owner has not reached its destroy yet. Zero would not do as a marker, since the
    // delayed call has a true count of 0 at that point.
    int callsAtDestroy = -1;
    Vector3 posAtDestroy, scaleAtDestroy;
    Quaternion rotAtDestroy;
    goneOwner->wholeObject = wholeObject;
    // Taken during Update, ahead of that frame's tween phase, so even one more tween step in the
    // same frame would show as a difference below.
    goneOwner->beforeDestroy = [&] {
        callsAtDestroy = goneCalls;
        posAtDestroy = goneTarget->localPosition;
        scaleAtDestroy = goneTarget->localScale;
        rotAtDestroy = goneTarget->localRotation;
    };
    Frames(7);  // the owner goes on its sixth Update, under way, before the delayed call is due
    ASSERT_GE(callsAtDestroy, 0) << c.name;
    EXPECT_FALSE(gone.IsActive()) << c.name;
    // Brings the total to 67 frames, about 1.1 s, well past the 0.5 s tweens: the kept one must
    // finish while the other stays exactly where it was, compared without tolerance.
    Frames(60);
    EXPECT_EQ(goneCalls, callsAtDestroy) << c.name;
    EXPECT_EQ(goneTarget->localPosition, posAtDestroy) << c.name;
    EXPECT_EQ(goneTarget->localScale, scaleAtDestroy) << c.name;
    EXPECT_EQ(goneTarget->localRotation, rotAtDestroy) << c.name;
    EXPECT_TRUE(kept.IsComplete()) << c.name;
    EXPECT_GT(keptCalls, 0) << c.name;
    EXPECT_EQ(Tween::ActiveCount(), 0) << c.name;
}

// Pairs each of the 12 cases with both ways of going, 24 tests in all. The suffix keeps the two
// names apart, as in Move_ObjectDestroyed and Move_ComponentDestroyed.
INSTANTIATE_TEST_SUITE_P(Core, OwnedTweens,
                         ::testing::Combine(::testing::ValuesIn(ownedCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_ObjectDestroyed"
                                                             : "_ComponentDestroyed");
                         });

TEST_F(TweenFixture, FreeTweensOutliveTheComponentThatMadeThemAndKillAllEndsOnlyOwnedOnes) {
    auto* maker = GameObject::Create("maker")->AddComponent<Receiver>();
    auto* target = GameObject::Create("target");
    int free = 0, owned = 0;
    Tween::DelayedCall(0.25f, [&] { ++free; });
    Tween::LocalMove(target->transform, {2, 0, 0}, 0.25f);
    maker->Tweens().DelayedCall(0.25f, [&] { ++owned; });
    maker->Tweens().Scale(target->transform, 2.0f, 0.25f).OnComplete([&] { ++owned; });
    // Counts just the delayed call and the scale made through the factory. Both end without
    // completing, so owned stays 0 and the scale stays at one, while the two free tweens run on
    // after the maker is destroyed.
    EXPECT_EQ(maker->Tweens().KillAll(), 2);
    Object::Destroy(maker->gameObject);
    Frames(30);
    EXPECT_EQ(free, 1);
    EXPECT_EQ(owned, 0);
    EXPECT_FLOAT_EQ(target->transform->localPosition.x, 2.0f);
    EXPECT_EQ(target->transform->localScale, Vector3::one());
}

TEST_F(TweenFixture, AFactoryKeptPastItsOwnerMakesTweensThatNeverRun) {
    auto* maker = GameObject::Create("maker")->AddComponent<Receiver>();
    TweenFactory tweens = maker->Tweens();
    Object::Destroy(maker->gameObject);
    Frames(1);
    int calls = 0;
    // A delay of 0 would be due at once, so a count of 0 after five frames shows that the call was
    // never going to run, not that it is late. The handle can still be asked and reports inactive.
    Tweener late = tweens.DelayedCall(0.0f, [&] { ++calls; });
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(tweens.KillAll(), 0);
}

}  // namespace
