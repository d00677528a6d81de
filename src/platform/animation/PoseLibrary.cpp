/*
 * Reads the pose file and flattens its base chains, so that a lookup later is a plain map search.
 * Read first gathers the raw entries, then calls Resolve for each name, which works down to the
 * base and merges the pose's own bones on top. The Merge functions also serve the clip reader,
 * which lays a key's entries over a pose with them. They throw std::runtime_error, while Resolve
 * throws PoseError to carry the name of the pose at fault.
 */
#include "platform/animation/PoseLibrary.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"

using nlohmann::json;

namespace {

Vector3 ReadTriple(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
        !v[2].is_number())
        throw std::runtime_error(where + ": expected three numbers");
    Vector3 out;
    for (int k = 0; k < 3; ++k) {
        // Beyond a float's range the value would turn infinite, and the bone's pose NaN.
        double d = v[k].get<double>();
        if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
            throw std::runtime_error(where + ": numbers out of range");
        out[k] = static_cast<float>(d);
    }
    return out;
}

// A fault found while resolving, and the pose it lies in (the pose asked for, or a base).
struct PoseError {
    std::string pose;
    std::string message;
};

struct RawPose {
    std::string base;
    // Points into the JSON document parsed by Read, so it is valid only while that document lives
    // and stays unchanged.
    const json* bones = nullptr;
};

// Resolves `name` (and its bases) into `done`; throws naming the first fault met.
const PoseLibrary::Pose& Resolve(const std::string& name,
                                 const std::map<std::string, RawPose, std::less<>>& raw,
                                 std::map<std::string, PoseLibrary::Pose, std::less<>>& done,
                                 std::set<std::string>& resolving) {
    // Poses finished earlier, as a base or in their own right, are reused, so a shared base is
    // merged once.
    if (auto it = done.find(name); it != done.end()) return it->second;
    auto r = raw.find(name);
    if (r == raw.end()) throw PoseError{name, "no such pose"};
    // `resolving` holds the chain now being walked. With a based on b and b on a, asking for a
    // inserts a, then b, then meets a again and throws, where the recursion would otherwise not
    // end.
    if (!resolving.insert(name).second) throw PoseError{name, "its base chain comes back to it"};
    PoseLibrary::Pose pose;
    const std::string& base = r->second.base;
    if (!base.empty()) {
        // Checked before the recursion so that the blame falls on the pose that names the missing
        // base. A base that Read left out as malformed is unknown here too.
        if (!raw.count(base)) throw PoseError{name, "unknown base pose '" + base + "'"};
        // Copies the finished base; the merge below changes the copy only.
        pose = Resolve(base, raw, done, resolving);
    }
    // The recursion stays outside this try, and PoseError is no std::exception, so a base's fault
    // travels up with the base's own name.
    try {
        if (r->second.bones) PoseLibrary::MergeBones(*r->second.bones, pose, "");
    } catch (const std::exception& e) {
        throw PoseError{name, e.what()};
    }
    // Skipped when something throws, which does no harm because Read starts each name with a new
    // set.
    resolving.erase(name);
    return done.emplace(name, std::move(pose)).first->second;
}

}  // namespace

void PoseLibrary::MergeEntry(const json& entry, BonePose& into, const std::string& where) {
    // The short form sets the rotation alone; a position already in `into`, such as one from a
    // base pose, stays.
    if (entry.is_array()) {
        into.rotation = Quaternion::Euler(ReadTriple(entry, where));
        into.hasRotation = true;
        return;
    }
    if (!entry.is_object())
        throw std::runtime_error(where + ": expected [x, y, z] or {\"rot\", \"pos\"}");
    bool any = false;
    if (auto rot = entry.find("rot"); rot != entry.end()) {
        into.rotation = Quaternion::Euler(ReadTriple(*rot, where + " rot"));
        into.hasRotation = any = true;
    }
    if (auto pos = entry.find("pos"); pos != entry.end()) {
        into.position = ReadTriple(*pos, where + " pos");
        into.hasPosition = any = true;
    }
    if (!any) throw std::runtime_error(where + ": needs \"rot\" or \"pos\"");
}

void PoseLibrary::MergeBones(const json& bones, Pose& pose, const std::string& where) {
    std::string prefix = where.empty() ? "" : where + ", ";
    if (!bones.is_object()) throw std::runtime_error(prefix + "bones must be an object");
    for (const auto& [bone, entry] : bones.items()) {
        if (bone.empty()) throw std::runtime_error(prefix + "a bone without a name");
        // Gives messages such as "key at frame 12, bone 'Hips' rot: expected three numbers". The
        // lookup creates the bone when the pose lacks it, and otherwise merges into what is there.
        MergeEntry(entry, pose[bone], prefix + "bone '" + bone + "'");
    }
}

std::shared_ptr<const PoseLibrary> PoseLibrary::Read(std::string_view text, std::string& error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        error = e.what();
        return nullptr;
    }
    auto list = root.is_object() ? root.find("poses") : root.end();
    if (list == root.end() || !list->is_object()) {
        error = "expected an object with \"poses\"";
        return nullptr;
    }
    std::map<std::string, RawPose, std::less<>> raw;
    for (const auto& [name, body] : list->items()) {
        if (!body.is_object()) {
            Debug::LogError("pose '" + name + "' is not an object; left out");
            continue;
        }
        RawPose r;
        if (auto base = body.find("base"); base != body.end()) {
            if (!base->is_string()) {
                Debug::LogError("pose '" + name + "': \"base\" must be a pose name; left out");
                continue;
            }
            r.base = base->get<std::string>();
        }
        if (auto bones = body.find("bones"); bones != body.end()) r.bones = &*bones;
        // "targets" is read only when there is no "bones", unlike in a clip's key, where both are
        // merged.
        if (auto targets = body.find("targets"); !r.bones && targets != body.end())
            r.bones = &*targets;
        raw.emplace(name, r);
    }
    auto lib = std::make_shared<PoseLibrary>();
    for (const auto& [name, r] : raw) {
        std::set<std::string> resolving;
        try {
            // The result goes straight into the library's map. Bases that were resolved before a
            // fault stay there, and a later turn finds them finished.
            Resolve(name, raw, lib->poses, resolving);
        } catch (const PoseError& e) {
            // A broken base is reported under its own name; its users only point at it.
            Debug::LogError("pose '" + name + "': " +
                            (e.pose == name ? e.message : "its base '" + e.pose + "' is broken") +
                            "; left out");
        }
    }
    return lib;
}

const PoseLibrary::Pose* PoseLibrary::Find(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    // The pointer returned is good only as long as the library lives.
    auto it = poses.find(name);
    return it == poses.end() ? nullptr : &it->second;
}
