/*
 * Turns the JSON text of one clip into an AnimationClip, or into a null pointer and an error line.
 * The helpers report a fault by throwing through Fail, and Read catches it at the outside, so a
 * half-filled clip is dropped and not handed out. Read fills the name and length first, then the
 * wrap mode, keys and events; the events need the name and length that are already set. Frames in
 * the file become seconds through AnimationClip::frameRate. Keys are gathered as separate poses
 * and then flattened into one table of values.
 */
#include "platform/animation/ClipReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/PoseLibrary.h"
#include "platform/core/Debug.h"

using nlohmann::json;

namespace {

struct WrapName {
    const char* name;
    WrapMode mode;
};
// The spellings accepted in a file. The message at the end of ReadWrap lists them by hand, so a
// new row here needs a change there too.
constexpr WrapName kWraps[] = {
    {"once", WrapMode::Once},
    {"loop", WrapMode::Loop},
    {"pingpong", WrapMode::PingPong},
    {"clamp", WrapMode::ClampForever},
};

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error(why);
}

// A JSON number as a float; beyond a float's range it would turn infinite, and the times or
// poses made from it NaN.
float InRange(const json& v, const std::string& where, const char* field) {
    double d = v.get<double>();
    // Written as a negated "within range" so that NaN, which fails every comparison, is refused as
    // well.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        Fail(where + ": \"" + field + "\" is out of range");
    return static_cast<float>(d);
}

float Number(const json& obj, const char* field, const std::string& where) {
    auto it = obj.find(field);
    if (it == obj.end() || !it->is_number()) Fail(where + ": \"" + field + "\" must be a number");
    float v = InRange(*it, where, field);
    if (v < 0) Fail(where + ": \"" + field + "\" must be 0 or more");
    return v;
}

// Gives a frame number as short text for messages: to_string yields "12.000000", dropping the
// zeros leaves "12." and then the point goes, giving "12"; 7.5 stays "7.5".
std::string FrameText(float frame) {
    std::string s = std::to_string(frame);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

WrapMode ReadWrap(const json& root) {
    auto it = root.find("wrap");
    // A missing "wrap" plays once, but a wrong one falls through to Fail and rejects the clip.
    if (it == root.end()) return WrapMode::Once;
    if (it->is_string())
        for (const auto& w : kWraps)
            if (it->get<std::string>() == w.name) return w.mode;
    Fail("\"wrap\" must be \"once\", \"loop\", \"pingpong\" or \"clamp\"");
}

// One key's whole set of targets: its pose's bones with the key's own entries laid over them.
PoseLibrary::Pose ReadKeyPose(const json& key, const std::string& where, const PoseLibrary* poses) {
    PoseLibrary::Pose pose;
    if (auto name = key.find("pose"); name != key.end()) {
        if (!name->is_string()) Fail(where + ": \"pose\" must be a pose name");
        // Without a library each named pose counts as unknown, so the key fails instead of quietly
        // losing its bones.
        const PoseLibrary::Pose* found = poses ? poses->Find(name->get<std::string>()) : nullptr;
        if (!found) Fail(where + ": unknown pose '" + name->get<std::string>() + "'");
        // This is a copy, so the key's own entries laid over it leave the shared pose unchanged.
        pose = *found;
    }
    // "targets" is merged after "bones", so it wins where both set the same part of one bone.
    for (const char* field : {"bones", "targets"})
        if (auto over = key.find(field); over != key.end())
            PoseLibrary::MergeBones(*over, pose, where);
    return pose;
}

// Takes the first of "int", "float" and "string" that is present and ignores the others; with none
// of them the argument is a default-built MethodArg.
MethodArg ReadArgument(const json& ev, const std::string& where) {
    if (auto i = ev.find("int"); i != ev.end()) {
        if (!i->is_number_integer()) Fail(where + ": \"int\" must be a whole number");
        // The JSON library keeps non-negative whole numbers as unsigned, so each kind is compared
        // in its own 64-bit type. 3000000000 is refused here, where get<int>() would silently
        // narrow it.
        bool fits = i->is_number_unsigned()
                        ? i->get<uint64_t>() <= std::numeric_limits<int>::max()
                        : i->get<int64_t>() >= std::numeric_limits<int>::min() &&
                              i->get<int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) Fail(where + ": \"int\" is out of range");
        return i->get<int>();
    }
    if (auto f = ev.find("float"); f != ev.end()) {
        if (!f->is_number()) Fail(where + ": \"float\" must be a number");
        return InRange(*f, where, "float");
    }
    if (auto s = ev.find("string"); s != ev.end()) {
        if (!s->is_string()) Fail(where + ": \"string\" must be text");
        return s->get<std::string>();
    }
    return {};
}

void ReadEvents(const json& root, AnimationClip& clip) {
    auto list = root.find("events");
    if (list == root.end()) return;
    if (!list->is_array()) Fail("\"events\" must be a list");
    for (const json& ev : *list) {
        if (!ev.is_object()) Fail("an event must be an object");
        float frame = Number(ev, "frame", "event");
        std::string where = "event at frame " + FrameText(frame);
        auto fn = ev.find("function");
        if (fn == ev.end() || !fn->is_string() || fn->get<std::string>().empty())
            Fail(where + ": \"function\" must name a method");
        AnimationEvent e{frame / AnimationClip::frameRate, fn->get<std::string>(),
                         ReadArgument(ev, where)};
        // An event exactly at the end is kept: its frame and the clip's length are divided by the
        // same rate, so equal frames give equal times. clip.length must be set before this runs.
        if (e.time > clip.length) {
            Debug::LogWarning("clip '" + clip.name + "': " + where + " (" + e.functionName +
                              ") lies past the clip's end and never fires");
            continue;
        }
        clip.events.push_back(std::move(e));
    }
    // The file may list events in any order. The stable sort keeps events of the same frame in
    // file order.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void ReadKeys(const json& root, const PoseLibrary* poses, AnimationClip& clip) {
    auto list = root.find("keys");
    if (list == root.end() || !list->is_array() || list->empty())
        Fail("\"keys\" must be a list of at least one key");
    // Runs parallel to clip.keys, one pose per key. The poses wait here because the width of the
    // value table is known only after the last key has named its targets.
    std::vector<PoseLibrary::Pose> keyPoses;
    float lastFrame = -1;
    for (const json& key : *list) {
        if (!key.is_object()) Fail("a key must be an object");
        float frame = Number(key, "frame", "key");
        std::string where = "key at frame " + FrameText(frame);
        // Equal frames pass, so two keys may share a time. The start value of -1 lets a first key
        // at frame 0 through.
        if (frame < lastFrame) Fail(where + ": keys must be in frame order");
        lastFrame = frame;
        AnimationClip::Key k{frame / AnimationClip::frameRate, false};
        if (auto ease = key.find("ease"); ease != key.end()) {
            if (!ease->is_string() || (*ease != "linear" && *ease != "smooth"))
                Fail(where + ": \"ease\" must be \"linear\" or \"smooth\"");
            k.linear = *ease == "linear";
        }
        clip.keys.push_back(k);
        keyPoses.push_back(ReadKeyPose(key, where, poses));
        // Targets are collected in order of first appearance, without repeats; a target's position
        // in this list is its column in clip.values.
        for (const auto& [target, value] : keyPoses.back())
            if (std::find(clip.targets.begin(), clip.targets.end(), target) == clip.targets.end())
                clip.targets.push_back(target);
    }
    // Every target has a value at every key; where a key says nothing of it, it is at rest.
    clip.values.resize(clip.keys.size() * clip.targets.size());
    // One row per key, one column per target: with 3 targets, key 2 and target 1 land at 2 * 3 + 1
    // = 7. Slots not written here keep the default BonePose from the resize.
    for (size_t k = 0; k < keyPoses.size(); ++k)
        for (size_t t = 0; t < clip.targets.size(); ++t)
            if (auto it = keyPoses[k].find(clip.targets[t]); it != keyPoses[k].end())
                clip.values[k * clip.targets.size() + t] = it->second;
}

}  // namespace

std::shared_ptr<AnimationClip> ClipReader::Read(std::string_view text, std::string_view name,
                                                const PoseLibrary* poses, std::string& error) {
    // Parse errors of the JSON library derive from std::exception too, so they end up in `error`
    // like the reader's own. On success `error` is left as it was.
    try {
        json root = json::parse(text);
        if (!root.is_object()) Fail("a clip must be a JSON object");
        auto clip = std::make_shared<AnimationClip>();
        clip->name = std::string(name);
        if (clip->name.empty()) {
            auto n = root.find("name");
            if (n == root.end() || !n->is_string() || n->get<std::string>().empty())
                Fail("\"name\" must name the clip");
            clip->name = n->get<std::string>();
        }
        clip->length = Number(root, "length", "clip") / AnimationClip::frameRate;
        clip->wrapMode = ReadWrap(root);
        ReadKeys(root, poses, *clip);
        ReadEvents(root, *clip);
        return clip;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}
