// Clip files: poses with base chains resolved into per-bone keys, broken files refused with one
// clear line, and clip sets read once from the assets folder and shared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/animation/ClipReader.h"
#include "platform/animation/PoseLibrary.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "support/RuntimeTest.h"

namespace {

// Each entry shows one way a pose can resolve. "deep" inherits through "crouch" from "stand", so
// it covers a chain of two steps. "selfish", "orphan", "badBone", "onBadBone" and "huge" cannot be
// used, which gives the five errors counted below; adding another broken pose changes that count.
// 1e39 fits a double but lies above the largest float, about 3.4e38.
constexpr const char* kPoses = R"({ "poses": {
    "stand":  { "bones": { "spine": [10, 0, 0] } },
    "crouch": { "base": "stand", "bones": { "pelvis": { "pos": [0, 0.8, 0] } } },
    "deep":   { "base": "crouch", "bones": { "pelvis": { "rot": [20, 0, 0] }, "spine": [5, 0, 0] } },
    "selfish": { "base": "selfish" },
    "orphan": { "base": "nowhere" },
    "badBone": { "bones": { "spine": [1, 2] } },
    "onBadBone": { "base": "badBone" },
    "huge": { "bones": { "spine": [0, 1e39, 0] } }
} })";

// The broken poses do not make the read itself fail, so a library is expected here. The check is
// an EXPECT because gtest's ASSERT macros need a function that returns void.
std::shared_ptr<const PoseLibrary> Poses() {
    LogCapture quiet;  // the broken poses are the subject of one test only
    std::string error;
    auto lib = PoseLibrary::Read(kPoses, error);
    EXPECT_TRUE(lib) << error;
    return lib;
}

// Compares by the angle between the two rotations, not component by component, so small rounding
// from the Euler conversion does not fail a test.
bool SameRotation(Quaternion a, Vector3 euler) {
    return Quaternion::Angle(a, Quaternion::Euler(euler)) < 0.1f;
}

TEST(PoseLibraryTest, BaseChainsResolveAndBrokenPosesAreLeftOut) {
    LogCapture log;
    std::string error;
    auto lib = PoseLibrary::Read(kPoses, error);
    ASSERT_TRUE(lib);
    const auto* deep = lib->Find("deep");
    // Stops here on null, because the lines below dereference the pointer.
    ASSERT_TRUE(deep);
    // The pelvis takes its position from "crouch" and its rotation from "deep".
    const BonePose& pelvis = deep->at("pelvis");
    EXPECT_TRUE(pelvis.hasPosition && pelvis.hasRotation);
    EXPECT_EQ(pelvis.position, Vector3(0, 0.8f, 0));
    EXPECT_TRUE(SameRotation(pelvis.rotation, {20, 0, 0}));
    // "stand" gives the spine 10 and "deep" gives it 5: the pose nearest the end of the chain
    // wins.
    EXPECT_TRUE(SameRotation(deep->at("spine").rotation, {5, 0, 0}));
    // A bare list of three numbers sets only the rotation, so the spine has no position even after
    // the whole chain is merged.
    EXPECT_FALSE(deep->at("spine").hasPosition);
    // A pose that cannot be resolved is missing from the library, while the good ones beside it
    // stay usable.
    EXPECT_EQ(lib->Find("selfish"), nullptr);
    EXPECT_EQ(lib->Find("orphan"), nullptr);
    EXPECT_EQ(lib->Find("badBone"), nullptr);
    EXPECT_EQ(lib->Find("onBadBone"), nullptr);
    EXPECT_EQ(lib->Find("huge"), nullptr);
    // One error for each of the five unusable poses. The four texts below cover all of them but
    // "selfish", which is checked through this count and the failed lookup.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_TRUE(log.Contains("pose 'orphan': unknown base pose 'nowhere'"));
    EXPECT_TRUE(log.Contains("pose 'badBone': bone 'spine': expected three numbers"));
    // A pose built on a broken base names that base and does not repeat the bone's own fault.
    EXPECT_TRUE(log.Contains("pose 'onBadBone': its base 'badBone' is broken"));
    EXPECT_TRUE(log.Contains("pose 'huge': bone 'spine': numbers out of range"));
}

// Reads one clip that mixes the sources a key can have: a pose alone, a pose with extra bones, and
// bones alone. Value(key, target) takes the key's index first and then the index in the targets
// list.
TEST(ClipReaderTest, KeysHoldEveryTargetWithRestWhereAKeySaysNothing) {
    auto lib = Poses();
    std::string error;
    auto clip = ClipReader::Read(R"({ "length": 48, "wrap": "pingpong", "keys": [
        { "frame": 0, "pose": "stand" },
        { "frame": 20, "pose": "crouch", "bones": { "bat": [-120, 0, 0] }, "ease": "linear" },
        { "frame": 48, "bones": { "pelvis": { "rot": [0, 90, 0] } } } ],
      "events": [ { "frame": 31, "function": "OnShotImpact", "string": "cover" },
                  { "frame": 2, "function": "Early", "float": 0.5 } ] })",
                                 "bt6CoverDrive", lib.get(), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, "bt6CoverDrive");
    // Frames become seconds at 25 per second: 48 frames last 1.92 s, and the key at frame 20 falls
    // at 0.8 s.
    EXPECT_FLOAT_EQ(clip->length, 48 / 25.0f);
    EXPECT_EQ(clip->wrapMode, WrapMode::PingPong);
    ASSERT_EQ(clip->keys.size(), 3u);
    EXPECT_FLOAT_EQ(clip->keys[1].time, 0.8f);
    EXPECT_TRUE(clip->keys[1].linear);
    // A key without "ease" is not linear; the flag has to be asked for by name.
    EXPECT_FALSE(clip->keys[0].linear);
    // The order matters, since the checks below use these indexes: spine is 0, bat is 1, pelvis is
    // 2. The pelvis first comes in through the pose "crouch" and the bat through the same key's
    // own bones, yet the bat is listed first.
    ASSERT_EQ(clip->targets, (std::vector<std::string>{"spine", "bat", "pelvis"}));
    // spine: keyed by both poses, then at rest in the last key.
    EXPECT_TRUE(SameRotation(clip->Value(1, 0).rotation, {10, 0, 0}));
    // Nothing carries over from the key before: key 2 names no pose and only the pelvis, so the
    // spine's rotation from key 1 does not last into it.
    EXPECT_FALSE(clip->Value(2, 0).hasRotation);
    // pelvis: rest, then the crouch's height (no rotation), then a turn with rest height.
    EXPECT_FALSE(clip->Value(0, 2).hasPosition);
    // The flags tell "set here" from "at rest". The crouch sets only the pelvis position and the
    // last key only its rotation, so the two keys have opposite flags.
    EXPECT_TRUE(clip->Value(1, 2).hasPosition && !clip->Value(1, 2).hasRotation);
    EXPECT_TRUE(clip->Value(2, 2).hasRotation && !clip->Value(2, 2).hasPosition);
    EXPECT_TRUE(SameRotation(clip->Value(1, 1).rotation, {-120, 0, 0}));
    // The bat is first named in key 1, but key 0 still has an entry for it, so a lookup by key and
    // target works for bones that a key never mentions.
    EXPECT_FALSE(clip->Value(0, 1).hasRotation);
    ASSERT_EQ(clip->events.size(), 2u);
    // The file lists frame 31 before frame 2, so reading the events in file order would fail here.
    EXPECT_EQ(clip->events[0].functionName, "Early");  // sorted by time
    // std::get throws if the variant holds another type, so this also checks that "float" was
    // stored as a float and not as a number of another kind.
    EXPECT_FLOAT_EQ(std::get<float>(clip->events[0].argument), 0.5f);
    EXPECT_FLOAT_EQ(clip->events[1].time, 31 / 25.0f);
    EXPECT_EQ(std::get<std::string>(clip->events[1].argument), "cover");
}

// One faulty clip and a piece of the message it must give. The text is searched for inside the
// error, so the wording around it may change freely.
struct BrokenClip {
    const char* json;
    const char* says;
};

// Past the first rows, which fail on parsing or basic shape, most rows take the smallest good
// clip, a length and one key at frame 0, and spoil a single thing, so the message can only be
// about that. "selfish" stands in the pose source but was left out of the library, so a clip sees
// it as unknown, just like "nope". 10000000000 is a whole number but exceeds the 32-bit limit of
// 2147483647.
const BrokenClip kBrokenClips[] = {
    {R"({ "length": 10, "keys": [ )", "parse error"},
    {R"([1, 2])", "JSON object"},
    {R"({ "keys": [ { "frame": 0 } ] })", "\"length\" must be a number"},
    {R"({ "length": -4, "keys": [ { "frame": 0 } ] })", "0 or more"},
    {R"({ "length": 10 })", "\"keys\""},
    {R"({ "length": 10, "keys": [] })", "\"keys\""},
    {R"({ "length": 10, "keys": [ { "frame": 5 }, { "frame": 2 } ] })", "frame order"},
    {R"({ "length": 10, "keys": [ { "frame": "zero" } ] })", "\"frame\" must be a number"},
    {R"({ "length": 10, "keys": [ { "frame": 0, "pose": "nope" } ] })", "unknown pose 'nope'"},
    {R"({ "length": 10, "keys": [ { "frame": 0, "pose": "selfish" } ] })", "unknown pose"},
    {R"({ "length": 10, "keys": [ { "frame": 0, "bones": { "spine": [1, 2] } } ] })",
     "three numbers"},
    {R"({ "length": 10, "keys": [ { "frame": 0, "bones": { "spine": {"scale": 2} } } ] })",
     "\"rot\" or \"pos\""},
    {R"({ "length": 10, "keys": [ { "frame": 0, "bones": [1] } ] })", "must be an object"},
    {R"({ "length": 10, "keys": [ { "frame": 0, "ease": "bouncy" } ] })", "\"ease\""},
    {R"({ "length": 10, "wrap": "bounce", "keys": [ { "frame": 0 } ] })", "\"wrap\""},
    {R"({ "length": 10, "keys": [ { "frame": 0 } ], "events": [ { "frame": 1 } ] })",
     "\"function\""},
    {R"({ "length": 10, "keys": [ { "frame": 0 } ],
          "events": [ { "frame": 1, "function": "F", "int": 1.5 } ] })",
     "whole number"},
    {R"({ "length": 10, "keys": [ { "frame": 0 } ], "events": { "frame": 1 } })",
     "\"events\" must be a list"},
    // Numbers beyond what the clip can hold would become infinite times or NaN rotations.
    {R"({ "length": 1e39, "keys": [ { "frame": 0 } ] })", "\"length\" is out of range"},
    {R"({ "length": 10, "keys": [ { "frame": 1e39 } ] })", "\"frame\" is out of range"},
    {R"({ "length": 10, "keys": [ { "frame": 0, "bones": { "spine": [1e39, 0, 0] } } ] })",
     "out of range"},
    {R"({ "length": 10, "keys": [ { "frame": 0, "bones": { "spine": { "pos": [0, -1e39, 0] } } } ] })",
     "out of range"},
    {R"({ "length": 10, "keys": [ { "frame": 0 } ],
          "events": [ { "frame": 1, "function": "F", "int": 10000000000 } ] })",
     "\"int\" is out of range"},
    {R"({ "length": 10, "keys": [ { "frame": 0 } ],
          "events": [ { "frame": 1, "function": "F", "float": -1e39 } ] })",
     "\"float\" is out of range"},
};

// The parameter is a whole table row, so a new case needs only a new row.
class BrokenClips : public ::testing::TestWithParam<BrokenClip> {};

TEST_P(BrokenClips, GiveNoClipAndSayWhy) {
    // The rows that name a pose need a real library to look in; the others never get as far as a
    // lookup.
    auto lib = Poses();
    std::string error;
    EXPECT_EQ(ClipReader::Read(GetParam().json, "clip", lib.get(), error), nullptr);
    // Prints the full error on failure, since a bare find result would not show what the reader
    // really said.
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// ValuesIn makes a separate test from each row, so one failing row does not hide the rest.
INSTANTIATE_TEST_SUITE_P(Files, BrokenClips, ::testing::ValuesIn(kBrokenClips));

// The end itself still counts as inside the clip: with length 10 the event at frame 10 stays and
// the one at frame 11 goes. The clip is still returned. The null library is fine here because no
// key names a pose.
TEST(ClipReaderTest, EventsPastTheEndAreDroppedWithAWarning) {
    LogCapture log;
    std::string error;
    auto clip = ClipReader::Read(R"({ "length": 10, "keys": [ { "frame": 0 } ],
        "events": [ { "frame": 11, "function": "Late" }, { "frame": 10, "function": "AtEnd" } ] })",
                                 "short", nullptr, error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].functionName, "AtEnd");
    EXPECT_EQ(log.Count("Late"), 1);
}

// The sets under tests/data/animations/ (a valid clip, a name with spaces, a broken file, a clip
// whose pose has a base cycle, and a file that is not a clip).
class ClipSetTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        const char* old = std::getenv("CRICKET_ASSETS_DIR");
        // Copies the value before setenv runs, because the pointer from getenv may no longer be
        // valid afterwards. An unset variable is kept as an empty string, which TearDown answers
        // with unsetenv.
        saved = old ? old : "";
        setenv("CRICKET_ASSETS_DIR", CRICKET_TEST_DATA, 1);
        // Must come after the folder is switched: a set cached earlier from another folder would
        // otherwise answer for the fixtures.
        ClipLibrary::ClearCache();
    }
    void TearDown() override {
        // Drops the fixture sets so that a later test in the same process does not get them from
        // the cache.
        ClipLibrary::ClearCache();
        if (saved.empty())
            unsetenv("CRICKET_ASSETS_DIR");
        else
            setenv("CRICKET_ASSETS_DIR", saved.c_str(), 1);
        RuntimeTest::TearDown();
    }
    std::string saved;
};

// Two components load the same set. The second load must give the same count, the same clip
// objects and no new log lines, which together show that the files were not read again.
TEST_F(ClipSetTest, ASetIsReadOnceAndSharedAndBrokenFilesAreLeftOut) {
    LogCapture log;
    auto* a = GameObject::Create("striker")->AddComponent<Animation>();
    auto* b = GameObject::Create("runner")->AddComponent<Animation>();
    EXPECT_EQ(a->LoadClipSet("fixture"), 2);
    int linesAfterFirstLoad = static_cast<int>(log.Lines().size());
    EXPECT_EQ(b->LoadClipSet("fixture"), 2);
    EXPECT_EQ(static_cast<int>(log.Lines().size()), linesAfterFirstLoad);  // cached: read once

    // Without this check the comparison below would also pass if both lookups gave null.
    ASSERT_NE(a->GetClip("swing"), nullptr);
    EXPECT_EQ(a->GetClip("swing"), b->GetClip("swing"));
    ASSERT_NE(a->GetClip("3rd Umpire_New"), nullptr);
    EXPECT_EQ(a->GetClip("3rd Umpire_New")->wrapMode, WrapMode::Loop);
    EXPECT_EQ(a->GetClip("broken"), nullptr);
    EXPECT_EQ(a->GetClip("badpose"), nullptr);
    // One line after two loads: the broken file was not parsed a second time.
    EXPECT_EQ(log.Count("broken.json"), 1);
    // The pose is in the file, but its base chain is a cycle, so the pose library leaves it out
    // and the clip reader finds no such name.
    EXPECT_EQ(log.Count("badpose.json: key at frame 0: unknown pose 'loopA'"), 1);
    EXPECT_EQ(a->GetClipCount(), 2);

    EXPECT_EQ(a->LoadClipSet("missing"), 0);
    // A path that climbs out of the folder loads nothing, as a missing set does, but it also gets
    // a message of its own.
    EXPECT_EQ(a->LoadClipSet("../fixture"), 0);
    EXPECT_TRUE(log.Contains("is not a set name"));
}

}  // namespace
