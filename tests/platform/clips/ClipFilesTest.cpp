// The animation data under assets/animations: every clip file and the pose library are well
// formed, and the frames the match engine reads (run-up events and stride frames, shot impact
// frames, keeper take frames) are where the engine expects them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipReader.h"
#include "platform/animation/PoseLibrary.h"
#include "state/ShotTimingTable.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Every bone name that a pose or a humanoid clip may use. The bat is listed with the body bones,
// so it can be posed in the same way.
const std::set<std::string> kBones = {
    "pelvis",     "spine",  "chest",      "neck",       "head",   "upperArm_L",
    "lowerArm_L", "hand_L", "upperArm_R", "lowerArm_R", "hand_R", "upperLeg_L",
    "lowerLeg_L", "foot_L", "upperLeg_R", "lowerLeg_R", "foot_R", "bat"};
// Sets whose clips key "bones" and have each name checked against kBones. The rest of kSets
// (stumps, camera, marker) keys "targets" instead, and those names are free.
const std::set<std::string> kHumanoidSets = {"bowler", "batsman", "fielder", "keeper", "umpire"};
// Folder names allowed under the animations folder. A new humanoid set has to go in both lists: if
// it is added only here, its clips are judged as target rigs and fail as soon as a key contains
// "bones".
const std::set<std::string> kSets = {"bowler", "batsman", "fielder", "keeper",
                                     "umpire", "stumps",  "camera",  "marker"};
const std::set<std::string> kWraps = {"once", "loop", "pingpong", "clamp"};

// Without the environment variable the path is relative to the working directory, so the tests
// then have to run from the folder that holds "assets".
fs::path AnimationsDir() {
    const char* dir = std::getenv("CRICKET_ASSETS_DIR");
    return fs::path(dir ? dir : "assets") / "animations";
}

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string and no error, which is why ReadJson checks for existence first.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the parsed file, or nullopt with the reason in error. A successful read leaves error as it
// was, so it means something only after a nullopt.
std::optional<json> ReadJson(const fs::path& path, std::string& error) {
    if (!fs::exists(path)) {
        error = "cannot open";
        return std::nullopt;
    }
    try {
        // Empty text is not valid JSON, so an empty file throws here and is reported by the catch
        // like any other syntax error.
        return json::parse(ReadText(path));
    } catch (const json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

bool IsTriple(const json& v) {
    // The array and size checks come first because indexing a const json array past its end is
    // undefined. Whole numbers and fractions both count as numbers.
    return v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() &&
           v[2].is_number();
}

// A bone entry: [x, y, z] or {"rot": [...], "pos": [...]} with at least one of the two.
bool IsBoneEntry(const json& v) {
    if (IsTriple(v)) return true;
    // An empty object would run through the loop below without a failure, so it is refused here.
    if (!v.is_object() || v.empty()) return false;
    // One unknown field refuses the whole entry: {"pos": [0, 1, 0]} passes, but adding a "scale"
    // to it fails even when that is a triple too.
    for (const auto& [field, value] : v.items())
        if ((field != "rot" && field != "pos") || !IsTriple(value)) return false;
    return true;
}

// One clip in both forms: the form tests walk the parsed data, while ClipReader is given the raw
// text. The set is the folder name and the stem is the file name without its extension.
struct ClipFile {
    std::string set;
    std::string stem;
    json data;
    std::string text;
};

// Loads all the data once for the whole suite and shares it through static pointers. The cases
// must only read it, since a change made by one would be seen by the cases after it.
class AnimationData : public ::testing::Test {
protected:
    // A failed ASSERT returns from here at once, so a file that can't be parsed leaves the clips
    // after it unloaded.
    static void SetUpTestSuite() {
        std::string error;
        fs::path dir = AnimationsDir();
        auto poses = ReadJson(dir / "poses.json", error);
        ASSERT_TRUE(poses) << "poses.json: " << error;
        poses_ = new json(*poses);
        clips_ = new std::map<std::string, ClipFile>();
        for (const auto& setDir : fs::directory_iterator(dir)) {
            // Only folders directly under the animations folder are sets. This also passes over
            // poses.json, which lies beside them and has been read above.
            if (!setDir.is_directory()) continue;
            std::string set = setDir.path().filename().string();
            for (const auto& file : fs::directory_iterator(setDir.path())) {
                if (file.path().extension() != ".json") continue;
                auto clip = ReadJson(file.path(), error);
                ASSERT_TRUE(clip) << file.path() << ": " << error;
                // The map key is folder plus stem, so bowler/idle.json is found as "bowler/idle",
                // and clips of the same name in different sets stay apart.
                std::string stem = file.path().stem().string();
                (*clips_)[set + "/" + stem] = ClipFile{set, stem, *clip, ReadText(file.path())};
            }
        }
    }
    // Deleting a null pointer does nothing, so this also works when the setup stopped before it
    // had allocated either object.
    static void TearDownTestSuite() {
        delete poses_;
        delete clips_;
    }

    // On a json that is not const, [] adds a null member when the name is absent. A test that asks
    // whether "poses" exists must therefore do so on poses_ before it calls this.
    static const json& Poses() { return (*poses_)["poses"]; }
    // Takes "set/name" and gives nullptr for an unknown clip. The pointer leads into clips_ and
    // holds until the suite is torn down.
    static const json* Clip(const std::string& setAndName) {
        auto it = clips_->find(setAndName);
        return it == clips_->end() ? nullptr : &it->second.data;
    }
    // Frames in file order. The clip must have "keys" and each key a numeric "frame";
    // EveryClipIsWellFormed is the test that checks this.
    static std::vector<float> KeyFrames(const json& clip) {
        std::vector<float> frames;
        for (const auto& k : clip["keys"])
            frames.push_back(k["frame"].get<float>());
        return frames;
    }
    // The tolerance absorbs float rounding only. Near frame 156 neighbouring floats are about
    // 0.000015 apart, so 0.0001 allows a few such steps but not a key that is really on another
    // frame.
    static bool HasKeyAt(const json& clip, float frame) {
        for (float f : KeyFrames(clip))
            if (std::fabs(f - frame) < 1e-4f) return true;
        return false;
    }
    // Gives the first event of that name in file order and ignores later ones. A clip with no
    // "events" and a clip without this event both give nullopt.
    static std::optional<float> EventFrame(const json& clip, const std::string& function) {
        if (!clip.contains("events")) return std::nullopt;
        for (const auto& e : clip["events"])
            if (e["function"] == function) return e["frame"].get<float>();
        return std::nullopt;
    }

    static json* poses_;
    static std::map<std::string, ClipFile>* clips_;
};

json* AnimationData::poses_ = nullptr;
std::map<std::string, ClipFile>* AnimationData::clips_ = nullptr;

TEST_F(AnimationData, PoseLibraryUsesOnlyRigBonesAndKnownBases) {
    // This has to come before the first Poses() call, which would otherwise create the missing
    // member.
    ASSERT_TRUE(poses_->is_object() && poses_->contains("poses"));
    ASSERT_FALSE(Poses().empty());
    for (const auto& [name, pose] : Poses().items()) {
        SCOPED_TRACE("pose " + name);
        ASSERT_TRUE(pose.is_object());
        ASSERT_TRUE(pose.contains("bones") && pose["bones"].is_object());
        for (const auto& [bone, entry] : pose["bones"].items()) {
            EXPECT_TRUE(kBones.count(bone)) << "bone '" << bone << "' is not in the rig";
            EXPECT_TRUE(IsBoneEntry(entry)) << "bone '" << bone << "': " << entry.dump();
        }
        // The base chain ends, and every link in it exists.
        std::set<std::string> seen{name};
        const json* p = &pose;
        // The set of seen names starts with the pose itself, so a pose based on itself fails on
        // the first link. With a based on b and b based on a, b is added and then a is refused.
        while (p->contains("base")) {
            std::string base = (*p)["base"].get<std::string>();
            // The name must be known before it is looked up below, because [] on a const json
            // needs the member to exist.
            ASSERT_TRUE(Poses().contains(base)) << "unknown base '" << base << "'";
            // This must be an ASSERT: leaving the test is what ends the walk when the chain loops.
            ASSERT_TRUE(seen.insert(base).second) << "base chain loops at '" << base << "'";
            p = &Poses()[base];
        }
    }
}

TEST_F(AnimationData, EveryClipIsWellFormed) {
    ASSERT_FALSE(clips_->empty());
    for (const auto& [id, file] : *clips_) {
        SCOPED_TRACE("clip " + id);
        const json& clip = file.data;
        EXPECT_TRUE(kSets.count(file.set)) << "unknown set folder";
        // ASSERT guards the shapes that later lines read, and EXPECT the plain values, so one run
        // can report several bad values. A failed ASSERT ends the whole test, and the clips after
        // it in name order go unchecked.
        ASSERT_TRUE(clip.is_object());
        ASSERT_TRUE(clip.contains("name") && clip["name"].is_string());
        EXPECT_EQ(clip["name"].get<std::string>(), file.stem) << "name differs from the file";
        ASSERT_TRUE(clip.contains("length") && clip["length"].is_number());
        float length = clip["length"].get<float>();
        EXPECT_GT(length, 0.0f);
        ASSERT_TRUE(clip.contains("wrap") && clip["wrap"].is_string());
        EXPECT_TRUE(kWraps.count(clip["wrap"].get<std::string>()));
        ASSERT_TRUE(clip.contains("keys") && clip["keys"].is_array() && !clip["keys"].empty());
        bool humanoid = kHumanoidSets.count(file.set) > 0;
        // Lies below every allowed frame, so a first key at 0 passes. The comparison is strict:
        // with keys at 0, 10 and 10 the third one fails.
        float last = -1.0f;
        for (const auto& key : clip["keys"]) {
            ASSERT_TRUE(key.contains("frame") && key["frame"].is_number());
            float frame = key["frame"].get<float>();
            SCOPED_TRACE("key at frame " + std::to_string(frame));
            EXPECT_GT(frame, last) << "keys must be in increasing frame order";
            EXPECT_GE(frame, 0.0f);
            // The length is in frames, like the keys, and a key exactly on the last frame is
            // allowed.
            EXPECT_LE(frame, length);
            last = frame;
            if (key.contains("pose")) {
                ASSERT_TRUE(key["pose"].is_string());
                EXPECT_TRUE(Poses().contains(key["pose"].get<std::string>()))
                    << "unknown pose '" << key["pose"].get<std::string>() << "'";
            }
            // Easing is optional. A value that is not a string simply compares unequal to both
            // names, so it fails the check and throws nothing.
            if (key.contains("ease")) {
                EXPECT_TRUE(key["ease"] == "linear" || key["ease"] == "smooth");
            }
            const char* field = humanoid ? "bones" : "targets";
            // The wrong field is refused whatever it holds, even an empty object. A key with
            // neither field is fine, for instance one that only names a pose.
            EXPECT_FALSE(key.contains(humanoid ? "targets" : "bones"))
                << (humanoid ? "a humanoid clip names bones" : "a rig clip names targets");
            if (!key.contains(field)) continue;
            ASSERT_TRUE(key[field].is_object());
            for (const auto& [target, entry] : key[field].items()) {
                // Only bone names are checked against a list. Targets share the entry format, so
                // the check below covers both kinds.
                if (humanoid) {
                    EXPECT_TRUE(kBones.count(target)) << "bone '" << target << "'";
                }
                EXPECT_TRUE(IsBoneEntry(entry)) << target << ": " << entry.dump();
            }
        }
        if (clip.contains("events")) {
            ASSERT_TRUE(clip["events"].is_array());
            for (const auto& e : clip["events"]) {
                ASSERT_TRUE(e.contains("frame") && e["frame"].is_number());
                // An event may fall on the very last frame, but not after it.
                EXPECT_LE(e["frame"].get<float>(), length) << "event past the end";
                ASSERT_TRUE(e.contains("function") && e["function"].is_string());
                EXPECT_FALSE(e["function"].get<std::string>().empty());
            }
        }
    }
}

// The game's own readers take every file: no pose is dropped and no clip is refused.
TEST_F(AnimationData, GameReadersAcceptEveryFile) {
    std::string error;
    // Reads the file again as raw text, so this goes through the game's own parsing and not
    // through the json held by the fixture.
    auto library = PoseLibrary::Read(ReadText(AnimationsDir() / "poses.json"), error);
    ASSERT_TRUE(library) << error;
    for (const auto& [name, pose] : Poses().items())
        EXPECT_TRUE(library->Find(name)) << "pose " << name << " was left out";
    for (const auto& [id, file] : *clips_) {
        // Clips are read against the library built above, which this test goes on owning for the
        // whole loop.
        auto clip = ClipReader::Read(file.text, file.stem, library.get(), error);
        ASSERT_TRUE(clip) << id << ": " << error;
        // A clip without "events" counts as an empty list, so the reader must then give no events
        // either.
        EXPECT_EQ(clip->events.size(), file.data.value("events", json::array()).size())
            << id << ": an event was dropped";
    }
}

// Every clip the game plays, by the set it is played from.
TEST_F(AnimationData, EveryClipTheGamePlaysExists) {
    // Names must match the files exactly, including case and spaces: the umpire has "Idle" where
    // other sets have "idle", and "3rd Umpire_New" is looked up as "umpire/3rd Umpire_New". Clips
    // that are not listed here are no failure.
    const std::map<std::string, std::vector<std::string>> played = {
        {"bowler",
         {"Tavro_fastIdle", "Tavro_mediumIdle", "Tavro_spinIdle", "Drumsel_BowlerIdle",
          "Tavro_fastPaceBowling01", "Tavro_mediumPaceBowling01", "Tavro_spinPaceBowling01", "idle",
          "run", "appeal", "lbwAppeal", "lowCatch", "collectAndStump", "collectAndStand"}},
        {"batsman",
         {"Drumsel_BatsmanIdle", "Drumsel_BatsmanStanceReady", "Drumsel_BatsmanTapLoop",
          "Drumsel_RunnerIdle", "getReadyNew", "bt6Forward", "bt6Backward", "bt6Leave", "run",
          "reachTheCrease", "BackToCreaseNew", "ReturnToCrease2", "idle", "FiftyCelebration",
          "HundredCelebration", "Drumsel_BatsmanIntro02", "Drumsel_BatsmanIntro03"}},
        {"fielder",
         {"idle",
          "Drumsel_FielderIdle01",
          "Drumsel_FielderIdle02",
          "Drumsel_FielderIdle03",
          "Drumsel_FielderIdle04",
          "Drumsel_FielderIdle05",
          "warmUp1",
          "warmUp2",
          "warmUp3",
          "warmUp4",
          "warmUp5",
          "getReadyInSlip",
          "backToIdle",
          "run",
          "runComplete",
          "walk",
          "runAndFieldForward",
          "diveStraight",
          "slideAndField",
          "lowCatch",
          "hipCatch",
          "sideCatch",
          "highCatch",
          "chestCatch",
          "throw",
          "appeal",
          "celebration",
          "celebration2",
          "celebrationRun"}},
        {"keeper",
         {"idle", "Drumsel_KeeperPreIdle01", "getReady", "getReadyForSpin", "waitForBall",
          "keeperRun", "appealFast", "appealSpin", "collectStumpAppeal", "collectAndStand"}},
        {"umpire",
         {"Idle", "IdleGetReady", "Out", "NotOut", "Out2_New", "3rd Umpire_New",
          "Crouch_toNotOut_New", "NoBallFreeHit_New", "OutNoBallFreeHit_New", "WideBall_New",
          "ByesFour_New", "DRS_Out", "DRS_NotOut", "DRS_SorryOut", "DRS_SorryNotOut"}},
        {"stumps",
         {"idle", "fastOffStump", "fastMidStump", "fastLegStump", "spinOffStump", "spinMidStump",
          "spinLegStump", "allThreeStumps", "legSideStumping", "offSideStumping",
          "fielderRunoutAway", "fielderRunoutIn"}},
        {"camera", {"NewMatch"}},
    };
    // EXPECT keeps going, so one run names all the missing clips.
    for (const auto& [set, names] : played)
        for (const auto& name : names)
            EXPECT_TRUE(Clip(set + "/" + name)) << set << "/" << name;
    // These clips must also wrap as "loop"; with "once" they would end instead of repeating.
    for (const char* loop :
         {"batsman/run", "fielder/run", "fielder/walk", "bowler/run", "keeper/keeperRun",
          "batsman/Drumsel_BatsmanTapLoop", "fielder/celebrationRun", "batsman/bt6Forward"}) {
        const json* clip = Clip(loop);
        ASSERT_TRUE(clip) << loop;
        EXPECT_EQ((*clip)["wrap"], "loop") << loop;
    }
}

// The engine times the overstep shift and the front-foot landing by run-up clip frames, and
// takes the camera zoom, the marker freeze and the release from the clip's events.
TEST_F(AnimationData, RunUpsCarryTheirEventsAroundTheStride) {
    // Both numbers are frames of the clip, counted from its start.
    struct Row {
        const char* clip;
        float overstepFrame;
        float strideFrame;
    };
    // The front foot lands 6 frames after the overstep frame in the fast run-up (78 to 84) and 10
    // after it in the other two (156 to 166).
    const Row rows[] = {{"bowler/Tavro_fastPaceBowling01", 78, 84},
                        {"bowler/Tavro_mediumPaceBowling01", 156, 166},
                        {"bowler/Tavro_spinPaceBowling01", 156, 166}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clip);
        const json* clip = Clip(row.clip);
        ASSERT_TRUE(clip);
        auto zoom = EventFrame(*clip, "TriggerCameraZoom");
        auto freeze = EventFrame(*clip, "FreezeTheBowlingSpot");
        auto release = EventFrame(*clip, "ReleaseTheBall");
        // All three events must be there before the optionals are dereferenced below.
        ASSERT_TRUE(zoom && freeze && release);
        EXPECT_LT(*zoom, *freeze);
        // The freeze closes the footwork and aim before the ball is let go.
        EXPECT_LT(*freeze, *release);
        // Together with the checks around it this fixes the order zoom, freeze, overstep, stride,
        // release. In the fast run-up the freeze must come before frame 78 and the release after
        // frame 84.
        EXPECT_LT(*freeze, row.overstepFrame);
        EXPECT_GT(*release, row.strideFrame);
        // The follow-through runs on past the release before fielder10 takes over.
        EXPECT_GT((*clip)["length"].get<float>(), *release + 25);
        // Both frames need a key of their own, so that the pose there is the one written in the
        // clip and not a blend of its neighbours.
        EXPECT_TRUE(HasKeyAt(*clip, row.overstepFrame));
        EXPECT_TRUE(HasKeyAt(*clip, row.strideFrame));
        EXPECT_EQ((*clip)["wrap"], "once");
    }
}

// Each shot meets the ball at the frame the timing table gives for it ("_new" clips are timed
// by their name without "_new"); a fractional frame falls between two keys.
TEST_F(AnimationData, ShotsMeetTheBallAtTheirTimingFrame) {
    // File stems in the batsman folder, with "_new" kept where the file has it, because the clip
    // is looked up by this name before the suffix is cut.
    const char* shots[] = {"bt6LateCut",
                           "lateCutLowHeight",
                           "reverseSweepSlowBall",
                           "bt6ReverseSweep",
                           "Drumsel_LoftedSquareDrive",
                           "loftOffSide",
                           "Drumsel_TolmerinShot",
                           "Drumsel_BackFootPunch",
                           "insideOutCoverDrive",
                           "bt6CoverDrive",
                           "Drumsel_Ramplift",
                           "Drumsel_Kestrovane_Shot",
                           "Drumsel_YorkerLegGlanceNew",
                           "Drumsel_LegGlanceNew",
                           "bt6LegGlance",
                           "legGlanceYorkerLength_new",
                           "bt6Sweep",
                           "paddleSweep",
                           "lowPullShot",
                           "powerfulSweepShot",
                           "loftLegSide",
                           "loftStraight",
                           "runDownOnDrive",
                           "backFootOnDrive_new",
                           "bt6OnDrive",
                           "lowHookShot",
                           "backFootStraightDrive_new",
                           "bt6StraightDrive",
                           "loftStraightShortBall",
                           "straightDrivePowerShot",
                           "lateSquareDrive_new",
                           "frontFootOffDrive",
                           "bt6OffDrive",
                           "bt6SquareCut",
                           "backFootDefenseHighBall",
                           "frontFootOffSideDefense",
                           "bt6Defense"};
    // The lookups in the loop read this table, so it has to be filled first.
    ShotTimingTable::FillShotTimingTable();
    for (const char* shot : shots) {
        SCOPED_TRACE(shot);
        const json* clip = Clip(std::string("batsman/") + shot);
        ASSERT_TRUE(clip);
        std::string timed = shot;
        // Only a lower-case "_new" at the end is cut: "backFootOnDrive_new" is looked up as
        // "backFootOnDriveOptimalShotFrame", while "Drumsel_LegGlanceNew" keeps its whole name.
        // The size check keeps a name from being cut down to nothing.
        if (timed.size() > 4 && timed.ends_with("_new")) timed.resize(timed.size() - 4);
        float frame = ShotTimingTable::shotTimings.at(timed + "OptimalShotFrame");
        // A whole frame such as 41 needs a key right there. For 41.5 the keys at 41 and 42 must
        // both exist, so the blend at impact has a near neighbour on each side.
        if (frame == std::floor(frame)) {
            EXPECT_TRUE(HasKeyAt(*clip, frame)) << "no key at impact frame " << frame;
        } else {
            EXPECT_TRUE(HasKeyAt(*clip, std::floor(frame)) && HasKeyAt(*clip, std::ceil(frame)))
                << "no keys either side of impact frame " << frame;
        }
        // More than 10 frames must be left after impact: a shot that meets the ball at 41 needs a
        // length above 51.
        EXPECT_GT((*clip)["length"].get<float>(), frame + 10) << "no follow-through";
        EXPECT_EQ((*clip)["wrap"], "once");
    }
}

// The stumping decision reads the shot clip's time inside these frame windows, so the clips
// run at least that long.
TEST_F(AnimationData, ShotClipsOutlastTheirStumpingWindows) {
    // Each number is the last frame of the window. These shots are also in the list of the test
    // above, so their clips must satisfy both length rules.
    const std::pair<const char*, float> windows[] = {
        {"bt6CoverDrive", 87}, {"bt6LegGlance", 83},     {"bt6OffDrive", 67},
        {"bt6OnDrive", 115},   {"bt6StraightDrive", 81}, {"loftLegSide", 99},
        {"loftOffSide", 136},  {"loftStraight", 188},    {"frontFootOffDrive", 64}};
    for (const auto& [name, end] : windows) {
        const json* clip = Clip(std::string("batsman/") + name);
        ASSERT_TRUE(clip) << name;
        // A clip that ends exactly on the last frame of its window is long enough.
        EXPECT_GE((*clip)["length"].get<float>(), end) << name;
    }
}

// The keeper starts a take when the ball is this many frames of travel away; the clip must
// glove the ball then, so it has a key there and runs on past it.
TEST_F(AnimationData, KeeperTakesGloveTheBallAtTheirFrame) {
    // The number is the lead at which the clip starts and so also the clip frame at which ball and
    // gloves meet: chestCatch starts 4 frames early and needs its key at frame 4. Appeal versions
    // have their own numbers, 7 for chestCatchAppeal.
    const std::pair<const char*, float> takes[] = {
        {"chestCatch", 4},         {"chestCatchAppeal", 7},    {"spinHipCatch", 4},
        {"spinHipCatchAppeal", 6}, {"rightShortCatch", 6},     {"rightCatchAppeal", 11},
        {"rightSideCatch", 10},    {"extremeRightJump2", 8},   {"diveRightAppeal", 14},
        {"leftShortCatch", 6},     {"spinLeftShortAppeal", 8}, {"leftSideCatch", 10},
        {"spinLeftAppeal", 12},    {"extremeLeftJump", 8},     {"diveCatchLeftAppeal", 16}};
    for (const auto& [name, frame] : takes) {
        SCOPED_TRACE(name);
        const json* clip = Clip(std::string("keeper/") + name);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(HasKeyAt(*clip, frame));
        // The comparison is strict, so a clip that stops on the catching frame fails.
        EXPECT_GT((*clip)["length"].get<float>(), frame);
    }
}

}  // namespace
