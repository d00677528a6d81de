// Playing clips on a small rig: state time and speed (backwards to 0), once/loop/ping-pong/clamp,
// events once per pass (frame 0, skipped-over frames, backwards), cross-fade weights, the queue,
// and how the bones are posed (eases, rest, blending, bones found by name).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipReader.h"
#include "platform/animation/PoseLibrary.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/RuntimeTest.h"

namespace {

// Counts the clip events it receives and when (the clip's state time at the call).
class EventLog : public Component {
public:
    Animation* anim = nullptr;
    std::string watched;
    std::vector<std::string> calls;
    std::vector<float> times;
    std::vector<int> values;

    void Record(const char* what) {
        calls.emplace_back(what);
        times.push_back(anim ? (*anim)[watched].time : 0.0f);
    }
    void OnStart() { Record("OnStart"); }
    void OnHit(int v) {
        Record("OnHit");
        values.push_back(v);
    }
    void OnEnd() { Record("OnEnd"); }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }
    const MethodTable* Methods() const override {
        static const MethodTable table = MethodTable::Of<EventLog>({
            {"OnStart", &EventLog::OnStart},
            {"OnHit", &EventLog::OnHit},
            {"OnEnd", &EventLog::OnEnd},
        });
        return &table;
    }
};

std::shared_ptr<const AnimationClip> Clip(const std::string& json, const char* name,
                                          const PoseLibrary* poses = nullptr) {
    std::string error;
    auto clip = ClipReader::Read(json, name, poses, error);
    EXPECT_TRUE(clip) << name << ": " << error;
    return clip;
}

// 25 frames (1 s) with events at frames 0, 10 and 25.
std::shared_ptr<const AnimationClip> EventClip(const char* wrap) {
    return Clip(std::string(R"({ "length": 25, "wrap": ")") + wrap + R"(",
        "keys": [ { "frame": 0, "bones": { "spine": [0, 0, 0] } },
                  { "frame": 25, "bones": { "spine": [0, 90, 0] } } ],
        "events": [ { "frame": 0, "function": "OnStart" },
                    { "frame": 10, "function": "OnHit", "int": 7 },
                    { "frame": 25, "function": "OnEnd" } ] })",
                "clip");
}

bool Near(Quaternion q, Vector3 euler, float degrees = 0.1f) {
    return Quaternion::Angle(q, Quaternion::Euler(euler)) < degrees;
}

class AnimationTest : public RuntimeTest {
protected:
    // A cut-down humanoid: root > pelvis > spine > chest, pelvis > upperLeg_L.
    void SetUp() override {
        RuntimeTest::SetUp();
        root = GameObject::Create("player");
        pelvis = Bone("pelvis", root->transform, {0, 0.95f, 0});
        spine = Bone("spine", pelvis, {0, 0.12f, 0});
        chest = Bone("chest", spine, {0, 0.18f, 0});
        leg = Bone("upperLeg_L", pelvis, {-0.1f, -0.05f, 0});
        anim = root->AddComponent<Animation>();
        log = root->AddComponent<EventLog>();
        log->anim = anim;
        log->watched = "clip";
    }
    static Transform* Bone(const char* name, Transform* parent, Vector3 at) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform->localPosition = at;
        return g->transform;
    }
    AnimationState& State(const char* name = "clip") { return (*anim)[name]; }

    GameObject* root = nullptr;
    Transform *pelvis = nullptr, *spine = nullptr, *chest = nullptr, *leg = nullptr;
    Animation* anim = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimationTest, OnceAdvancesBySpeedThenStopsHoldingTheLastFrame) {
    anim->AddClip(EventClip("once"));
    ASSERT_TRUE(anim->Play("clip"));
    State().speed = 2;
    Frames(5, 0.05f);
    EXPECT_NEAR(State().time, 0.5f, 1e-5f);
    EXPECT_NEAR(State().normalizedTime(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(State().length(), 1.0f);
    EXPECT_TRUE(anim->IsPlaying("clip"));
    Frames(5, 0.05f);
    EXPECT_FALSE(anim->IsPlaying("clip"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(State().time, 0.0f);  // stopping rewinds
    EXPECT_TRUE(Near(spine->localRotation, {0, 90, 0}));
    Frames(3, 0.05f);
    EXPECT_TRUE(Near(spine->localRotation, {0, 90, 0}));
}

TEST_F(AnimationTest, NegativeSpeedRewindsAndStopsAtZero) {
    anim->AddClip(EventClip("once"));
    State().time = State().length();
    State().speed = -1;
    anim->Play("clip");
    Frames(10, 0.05f);
    EXPECT_NEAR(State().time, 0.5f, 1e-5f);
    EXPECT_TRUE(Near(spine->localRotation, {0, 45, 0}, 0.5f));
    Frames(20, 0.05f);
    EXPECT_FALSE(anim->IsPlaying("clip"));
    EXPECT_EQ(State().time, 0.0f);
    EXPECT_TRUE(Near(spine->localRotation, {0, 0, 0}));
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnEnd", "OnHit", "OnStart"}));
}

TEST_F(AnimationTest, PlayingWhatIsPlayingGoesOnAndStopRewinds) {
    anim->AddClip(EventClip("loop"));
    anim->Play("clip");
    Frames(4, 0.1f);
    anim->Play("clip");
    Frames(1, 0.1f);
    EXPECT_NEAR(State().time, 0.5f, 1e-5f);
    EXPECT_EQ(log->Count("OnStart"), 1);
    anim->Stop("clip");
    EXPECT_EQ(State().time, 0.0f);
    EXPECT_FALSE(anim->isPlaying());
}

struct EventCase {
    const char* name;
    const char* wrap;
    float speed;
    bool fromEnd;
    float dt;
    int frames;
    int starts, hits, ends;
};

// clang-format off
const EventCase kEventCases[] = {
    // name                          wrap        speed fromEnd dt       frames starts hits ends
    {"once",                         "once",      1,   false, 1 / 60.f, 90,    1,     1,   1},
    {"once, frames skip the events", "once",      1,   false, 0.5f,     3,     1,     1,   1},
    {"once backwards from the end",  "once",     -1,   true,  1 / 60.f, 90,    1,     1,   1},
    {"loop, 2.5 passes",             "loop",      1,   false, 1 / 60.f, 150,   3,     3,   2},
    {"loop, frames skip the events", "loop",      1,   false, 0.7f,     4,     3,     3,   2},
    {"loop backwards",               "loop",     -1,   false, 1 / 60.f, 150,   3,     2,   2},
    {"ping-pong there, back, there", "pingpong",  1,   false, 1 / 60.f, 150,   2,     3,   1},
    {"clamp holds the end",          "clamp",     1,   false, 1 / 60.f, 90,    1,     1,   1},
    {"speed 0 fires its frame once", "once",      0,   false, 1 / 60.f, 30,    1,     0,   0},
};
// clang-format on

class EventCases : public AnimationTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventCases, FireOncePerPass) {
    const EventCase& c = GetParam();
    anim->AddClip(EventClip(c.wrap));
    State().speed = c.speed;
    if (c.fromEnd) State().time = State().length();
    anim->Play("clip");
    Frames(c.frames, c.dt);
    EXPECT_EQ(log->Count("OnStart"), c.starts) << c.name;
    EXPECT_EQ(log->Count("OnHit"), c.hits) << c.name;
    EXPECT_EQ(log->Count("OnEnd"), c.ends) << c.name;
    for (int v : log->values)
        EXPECT_EQ(v, 7) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Wraps, EventCases, ::testing::ValuesIn(kEventCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST_F(AnimationTest, EventsFireInOrderWithinOneLongFrameAndAgainWhenReplayed) {
    anim->AddClip(EventClip("once"));
    anim->Play("clip");
    Frames(1, 2.0f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnStart", "OnHit", "OnEnd"}));
    anim->Play("clip");
    Frames(1, 0.1f);
    EXPECT_EQ(log->Count("OnStart"), 2);
    EXPECT_EQ(log->Count("OnHit"), 1);
}

TEST_F(AnimationTest, EventsWaitWhileTimeStandsStillAndNeedAReceiver) {
    LogCapture capture;
    anim->AddClip(Clip(R"({ "length": 10, "keys": [ { "frame": 0 } ],
        "events": [ { "frame": 5, "function": "NobodyListens" } ] })",
                       "silent"));
    anim->AddClip(EventClip("once"));
    anim->Play("clip");
    Time::timeScale = 0;
    Frames(20);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnStart"}));
    Time::timeScale = 1;
    Frames(40);
    EXPECT_EQ(log->Count("OnHit"), 1);

    anim->Play("silent");
    Frames(30);
    anim->Play("silent");
    Frames(30);
    EXPECT_EQ(capture.Count("NobodyListens"), 1);
}

TEST_F(AnimationTest, CrossFadeMovesTheWeightsAndBlendsTheBones) {
    anim->AddClip(Clip(R"({ "length": 25, "wrap": "loop",
        "keys": [ { "frame": 0, "bones": { "spine": [0, 0, 0] } } ] })",
                       "a"));
    anim->AddClip(Clip(R"({ "length": 25, "wrap": "loop",
        "keys": [ { "frame": 0, "bones": { "spine": [0, 90, 0] } } ] })",
                       "b"));
    anim->Play("a");
    Frames(2, 0.05f);
    anim->CrossFade("b", 0.4f);
    Frames(4, 0.05f);
    EXPECT_NEAR(State("a").weight, 0.5f, 1e-4f);
    EXPECT_NEAR(State("b").weight, 0.5f, 1e-4f);
    EXPECT_TRUE(anim->IsPlaying("a"));
    EXPECT_TRUE(Near(spine->localRotation, {0, 45, 0}));
    Frames(4, 0.05f);
    EXPECT_FALSE(anim->IsPlaying("a"));
    EXPECT_EQ(State("a").weight, 0.0f);
    EXPECT_NEAR(State("b").weight, 1.0f, 1e-5f);
    EXPECT_TRUE(Near(spine->localRotation, {0, 90, 0}));
}

TEST_F(AnimationTest, CrossFadeFromAHeldPoseStartsFromWhereTheBonesStand) {
    anim->AddClip(Clip(R"({ "length": 25, "wrap": "loop",
        "keys": [ { "frame": 0, "bones": { "spine": [0, 90, 0] } } ] })",
                       "b"));
    spine->localRotation = Quaternion::Euler(0, -30, 0);  // left there by a finished clip
    anim->CrossFade("b", 0.5f);
    Frames(1, 0.05f);
    float angle = Quaternion::Angle(spine->localRotation, Quaternion::Euler(0, -30, 0));
    EXPECT_GT(angle, 1.0f);
    EXPECT_LT(angle, 30.0f);  // no jump to the clip's pose
    Frames(10, 0.05f);
    EXPECT_TRUE(Near(spine->localRotation, {0, 90, 0}));
}

TEST_F(AnimationTest, QueuedClipPlaysAfterTheCurrentOneCompletes) {
    anim->AddClip(Clip(R"({ "length": 10, "keys": [ { "frame": 0 } ] })", "collectAndStump"));
    anim->AddClip(EventClip("once"));
    anim->Play("collectAndStump");
    anim->PlayQueued("clip");
    Frames(3, 0.1f);
    EXPECT_TRUE(anim->IsPlaying("collectAndStump"));
    EXPECT_FALSE(anim->IsPlaying("clip"));
    Frames(1, 0.1f);  // reaches the end (0.4 s)
    EXPECT_FALSE(anim->IsPlaying("collectAndStump"));
    EXPECT_TRUE(anim->IsPlaying("clip"));
    EXPECT_EQ(State().time, 0.0f);
    Frames(1, 0.1f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"OnStart"}));

    // Nothing playing: at once. A new Play drops what was queued.
    anim->Stop();
    anim->PlayQueued("clip");
    EXPECT_TRUE(anim->IsPlaying("clip"));
    anim->PlayQueued("collectAndStump");
    anim->Play("clip");
    Frames(30, 0.1f);
    EXPECT_FALSE(anim->IsPlaying("collectAndStump"));
}

TEST_F(AnimationTest, BonesFollowEasedKeysAndReturnToRest) {
    const char* poses = R"({ "poses": {
        "stand": { "bones": { "spine": [10, 0, 0] } },
        "deep": { "base": "stand", "bones": { "pelvis": { "pos": [0, 0.8, 0], "rot": [20, 0, 0] },
                                              "upperLeg_L": [-40, 0, 0] } } } })";
    std::string error;
    auto lib = PoseLibrary::Read(poses, error);
    ASSERT_TRUE(lib) << error;
    anim->AddClip(Clip(R"({ "length": 20, "keys": [
        { "frame": 0, "pose": "stand" },
        { "frame": 10, "pose": "deep", "ease": "linear" },
        { "frame": 20, "pose": "stand" } ] })",
                       "crouch", lib.get()));
    anim->AddClip(
        Clip(R"({ "length": 10, "keys": [ { "frame": 0, "bones": { "chest": [5, 0, 0] } } ] })",
             "chestOnly"));
    anim->Play("crouch");
    AnimationState& s = State("crouch");

    s.time = 2.5f / 25;  // a quarter into an eased segment: smooth step gives 0.15625
    anim->Sample();
    EXPECT_NEAR(pelvis->localPosition.y, 0.95f - 0.15f * 0.15625f, 1e-4f);
    EXPECT_TRUE(Near(leg->localRotation, {-40 * 0.15625f, 0, 0}, 0.1f));
    EXPECT_TRUE(Near(spine->localRotation, {10, 0, 0}));

    s.time = 12.5f / 25;  // a quarter into a linear segment
    anim->Sample();
    EXPECT_NEAR(pelvis->localPosition.y, 0.8f + 0.15f * 0.25f, 1e-4f);
    EXPECT_TRUE(Near(pelvis->localRotation, {20 * 0.75f, 0, 0}, 0.1f));
    EXPECT_NEAR(pelvis->localPosition.x, 0.0f, 1e-6f);

    // A clip that keys only the chest puts the bones the crouch moved back at rest.
    anim->Play("chestOnly");
    Frames(1);
    EXPECT_TRUE(Near(chest->localRotation, {5, 0, 0}));
    EXPECT_TRUE(Near(leg->localRotation, {0, 0, 0}));
    EXPECT_TRUE(Near(spine->localRotation, {0, 0, 0}));
    EXPECT_EQ(pelvis->localPosition, Vector3(0, 0.95f, 0));
}

TEST_F(AnimationTest, BonesAreFoundByPathOrNameAndMissingOnesAreReportedOncePerClip) {
    LogCapture capture;
    auto clip = Clip(R"({ "length": 10, "keys": [ { "frame": 0, "targets": {
        "pelvis/spine": [0, 30, 0], "upperLeg_L": [-10, 0, 0], "tail": [0, 0, 5] } } ] })",
                     "wag");
    anim->AddClip(clip);
    anim->Play("wag");
    Frames(1);
    EXPECT_TRUE(Near(spine->localRotation, {0, 30, 0}));
    EXPECT_TRUE(Near(leg->localRotation, {-10, 0, 0}));

    // A second player with the same shared clip: no second line.
    GameObject* other = GameObject::Create("other");
    GameObject::Create("upperLeg_L", other->transform);
    auto* otherAnim = other->AddComponent<Animation>();
    otherAnim->AddClip(clip);
    otherAnim->Play("wag");
    Frames(1);
    EXPECT_EQ(capture.Count("'tail'"), 1);
}

TEST_F(AnimationTest, MirroredRigsShareClipsAndInactiveOnesDoNotAdvance) {
    root->transform->localScale = {-1, 1, 1};  // a left-hander plays the same local pose
    anim->AddClip(EventClip("loop"));
    anim->Play("clip");
    Frames(3, 0.1f);
    EXPECT_NEAR(State().time, 0.3f, 1e-5f);
    root->SetActive(false);
    Frames(3, 0.1f);
    EXPECT_NEAR(State().time, 0.3f, 1e-5f);
    root->SetActive(true);
    Frames(1, 0.1f);
    EXPECT_NEAR(State().time, 0.4f, 1e-5f);
    EXPECT_TRUE(Near(spine->localRotation, {0, 90 * 0.4f * 0.4f * (3 - 2 * 0.4f), 0}, 0.1f));
}

TEST_F(AnimationTest, UnknownClipsLogOnceAndDoNothing) {
    LogCapture capture;
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_FALSE(anim->CrossFade("nope"));
    AnimationState& s = (*anim)["nope"];
    s.speed = 3;
    EXPECT_EQ((*anim)["nope"].speed, 1.0f);
    EXPECT_FALSE(anim->IsPlaying("nope"));
    EXPECT_EQ(capture.Count("no clip 'nope'"), 1);
}

// Each way of starting a clip, chained with settings on the state it gives back.
struct ChainCase {
    const char* name;
    PlayedState (*start)(Animation& anim, const char* clip);
};

const ChainCase chainCases[] = {
    {"Play", [](Animation& a, const char* c) { return a.Play(c); }},
    {"CrossFade", [](Animation& a, const char* c) { return a.CrossFade(c, 0.2f); }},
    {"PlayQueued", [](Animation& a, const char* c) { return a.PlayQueued(c); }},
};

TEST_F(AnimationTest, StartingAClipGivesItsStateForChainedSettings) {
    anim->AddClip(EventClip("once"));
    for (const ChainCase& c : chainCases) {
        anim->Stop();
        PlayedState played = c.start(*anim, "clip").SetWrapMode(WrapMode::Loop).SetSpeed(0.5f);
        ASSERT_TRUE(played) << c.name;
        EXPECT_EQ(played.get(), &State()) << c.name;
        EXPECT_EQ(State().speed, 0.5f) << c.name;
        EXPECT_EQ(State().wrapMode, WrapMode::Loop) << c.name;
        c.start(*anim, "clip").SetTime(0.25f);
        EXPECT_FLOAT_EQ(State().time, 0.25f) << c.name;
        c.start(*anim, "clip").SetNormalizedTime(0.5f);
        EXPECT_FLOAT_EQ(State().time, 0.5f) << c.name;
        Frames(4, 0.05f);  // half speed: 0.1 s of clip time
        EXPECT_NEAR(State().time, 0.6f, 1e-5f) << c.name;
        EXPECT_TRUE(anim->IsPlaying("clip")) << c.name;
    }
}

TEST_F(AnimationTest, StartingAMissingClipGivesAStateThatDoesNothing) {
    LogCapture capture;  // a name no other case uses: each is reported once per process
    anim->AddClip(EventClip("once"));
    anim->Play("clip");
    for (const ChainCase& c : chainCases) {
        PlayedState played = c.start(*anim, "missing")
                                 .SetSpeed(4)
                                 .SetTime(0.5f)
                                 .SetNormalizedTime(0.9f)
                                 .SetWrapMode(WrapMode::Loop);
        EXPECT_FALSE(played) << c.name;
        EXPECT_EQ(played.get(), nullptr) << c.name;
    }
    EXPECT_EQ(State().speed, 1.0f);  // the clip that plays is left alone
    EXPECT_EQ(State().time, 0.0f);
    EXPECT_TRUE(anim->IsPlaying("clip"));
    EXPECT_EQ(capture.Count("no clip 'missing'"), 1);
}

TEST_F(AnimationTest, AStateKeptPastItsAnimationDoesNothing) {
    anim->AddClip(EventClip("once"));
    PlayedState played = anim->Play("clip");
    Object::Destroy(anim);
    EXPECT_FALSE(played);
    played.SetSpeed(2).SetTime(1);  // would write into the freed animation
    EXPECT_EQ(played.get(), nullptr);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClip) {
    LogCapture quiet;  // the stumps have no spine and no event receiver
    GameObject* stumps = GameObject::Create("stumps");
    auto* a = stumps->AddComponent<Animation>();
    a->AddClip(EventClip("loop"), "idle");
    a->clip = "idle";
    Frames(1);
    EXPECT_TRUE(a->IsPlaying("idle"));
}

TEST_F(AnimationTest, ADestroyedBoneIsDroppedNotWrittenTo) {
    anim->AddClip(EventClip("loop"));
    anim->Play("clip");
    Frames(1);
    Object::Destroy(spine->gameObject);
    Frames(2);  // would touch freed memory under the sanitizers if the slot were kept
    EXPECT_TRUE(anim->IsPlaying("clip"));
}

// Runs what a test gives it when the clip calls "OnHit" (frame 10 of the event clip).
class EventAction : public Component {
public:
    std::function<void()> action;
    // Once: what it did (a bone destroyed) need not be possible again.
    void OnHit() {
        if (auto once = std::exchange(action, nullptr)) once();
    }
    const MethodTable* Methods() const override {
        static const MethodTable table =
            MethodTable::Of<EventAction>({{"OnHit", &EventAction::OnHit}});
        return &table;
    }
};

bool Finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A loop run at an absurd speed, or from an absurd time, fires its events a bounded number of
// times and keeps the bones finite; it neither hangs the frame nor skips every pass.
TEST_F(AnimationTest, RunawaySpeedsAndHugeTimesStayBounded) {
    anim->AddClip(EventClip("loop"));
    anim->Play("clip");
    State().speed = 1e30f;
    Frames(1);
    EXPECT_GE(log->Count("OnHit"), 1);
    EXPECT_LE(log->Count("OnHit"), 64);
    EXPECT_TRUE(Finite(spine->localRotation));

    for (float at : {-1e30f, 1e30f, -3e9f}) {
        anim->Stop();
        log->calls.clear();
        anim->Play("clip");
        State().time = at;
        State().speed = 1;
        Frames(3);
        EXPECT_LE(log->Count("OnHit"), 3 * 64) << at;
        EXPECT_TRUE(anim->IsPlaying("clip")) << at;
        EXPECT_TRUE(Finite(spine->localRotation)) << at;
    }
    State().speed = -1e30f;
    Frames(2);
    EXPECT_TRUE(Finite(spine->localRotation));
}

// A NaN speed or time (a division by zero in game code) does not stick: the state stays where
// it was, and once the numbers are sane again the clip plays on and ends.
TEST_F(AnimationTest, NonFiniteSpeedOrTimeDoesNotStick) {
    anim->AddClip(EventClip("once"));
    anim->Play("clip");
    Frames(6, 0.05f);
    State().speed = NAN;
    Frames(5, 0.05f);
    EXPECT_NEAR(State().time, 0.3f, 1e-5f);
    EXPECT_TRUE(Finite(spine->localRotation));
    State().speed = INFINITY;
    Frames(1, 0.05f);
    EXPECT_FALSE(anim->IsPlaying("clip"));  // ran straight to its end
    EXPECT_TRUE(Near(spine->localRotation, {0, 90, 0}));

    anim->Play("clip");
    State().time = NAN;
    Frames(2, 0.05f);
    EXPECT_TRUE(std::isfinite(State().time));
    EXPECT_TRUE(Finite(spine->localRotation));
    Frames(30, 0.05f);
    EXPECT_FALSE(anim->IsPlaying("clip"));
}

// Clips of no length play their first frame: once ends at once, loop holds it, and each fires
// its frame-0 event a single time.
TEST_F(AnimationTest, ClipsOfNoLengthShowTheirFirstFrame) {
    for (const char* wrap : {"once", "loop", "pingpong", "clamp"}) {
        log->calls.clear();
        anim->AddClip(Clip(std::string(R"({ "length": 0, "wrap": ")") + wrap + R"(",
            "keys": [ { "frame": 0, "bones": { "spine": [0, 30, 0] } } ],
            "events": [ { "frame": 0, "function": "OnStart" } ] })",
                           "still"));
        anim->Play("still");
        Frames(5);
        EXPECT_EQ(log->Count("OnStart"), 1) << wrap;
        EXPECT_TRUE(Near(spine->localRotation, {0, 30, 0})) << wrap;
        EXPECT_EQ(anim->IsPlaying("still"), std::string(wrap) != "once") << wrap;
        EXPECT_EQ(State("still").normalizedTime(), 0.0f) << wrap;
        anim->Stop();
    }
}

// Cross-fading to the clip that is playing keeps it going where it is; queueing an unknown clip
// is refused and leaves the queue as it was.
TEST_F(AnimationTest, CrossFadeToThePlayingClipAndQueueingAnUnknownOne) {
    anim->AddClip(EventClip("loop"));
    anim->Play("clip");
    Frames(3, 0.1f);
    anim->CrossFade("clip", 0.5f);
    Frames(1, 0.1f);
    EXPECT_NEAR(State().time, 0.4f, 1e-5f);
    EXPECT_EQ(State().weight, 1.0f);
    EXPECT_EQ(log->Count("OnStart"), 1);

    LogCapture capture;
    EXPECT_FALSE(anim->PlayQueued("noSuchClip"));
    EXPECT_EQ(capture.Count("noSuchClip"), 1);
    EXPECT_TRUE(anim->IsPlaying("clip"));
}

struct EventEffect {
    const char* name;
    // What the receiver does at frame 10 of the looping event clip.
    void (*act)(Animation& anim, GameObject& root, Transform& spine);
};

std::shared_ptr<const AnimationClip> OtherClip() {
    std::string error;
    std::shared_ptr<const AnimationClip> clip = ClipReader::Read(
        R"({ "length": 5, "keys": [ { "frame": 0, "bones": { "chest": [0, 0, 9] } } ] })", "clip",
        nullptr, error);
    return clip;
}

// clang-format off
const EventEffect kEventEffects[] = {
    {"replaces its own clip",      [](Animation& a, GameObject&, Transform&) { a.AddClip(OtherClip(), "clip"); }},
    {"destroys the animated root", [](Animation&, GameObject& r, Transform&) { Object::Destroy(&r); }},
    {"destroys a bone",            [](Animation&, GameObject&, Transform& s) { Object::Destroy(s.gameObject); }},
    {"starts another clip",        [](Animation& a, GameObject&, Transform&) { a.Play("other"); }},
    {"cross-fades to itself",      [](Animation& a, GameObject&, Transform&) { a.CrossFade("clip", 0.2f); }},
    {"stops and queues",           [](Animation& a, GameObject&, Transform&) { a.Stop(); a.PlayQueued("clip"); }},
    {"switches the player off",    [](Animation&, GameObject& r, Transform&) { r.SetActive(false); }},
    {"disables the Animation",     [](Animation& a, GameObject&, Transform&) { a.SetEnabled(false); }},
};
// clang-format on

class EventEffects : public AnimationTest, public ::testing::WithParamInterface<EventEffect> {};

// Whatever a receiver does from inside an event, the step that called it reads nothing freed
// (the sanitizers watch) and the next frames go on.
TEST_P(EventEffects, LeaveTheStepSound) {
    auto* actor = root->AddComponent<EventAction>();
    actor->action = [this] { GetParam().act(*anim, *root, *spine); };
    anim->AddClip(EventClip("loop"));
    anim->AddClip(OtherClip(), "other");
    anim->Play("clip");
    Ref<GameObject> player(root), upper(chest->gameObject);
    // One long frame passes frame 10, the end and frame 10 again: the step goes on after the
    // event that changed things.
    Frames(1, 1.5f);
    Frames(5, 0.3f);
    if (upper) {
        EXPECT_TRUE(Finite(upper->transform->localRotation));
    }
    if (player) {
        EXPECT_LE(log->Count("OnHit"), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Receivers, EventEffects, ::testing::ValuesIn(kEventEffects),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
